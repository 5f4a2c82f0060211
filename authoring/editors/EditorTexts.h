/*
 * Every text the exercise editors show, plus the help topic numbers they register, kept together
 * as inline constants so that each editor file shares one copy. Plain strings are used as labels,
 * captions and questions. The two functions build messages around a value given at run time. The
 * QStringList help texts become the read-only panel at the top of an editor, one line per entry.
 */
#pragma once

#include <QString>
#include <QStringList>

// Texts the exercise editors show, gathered in one place.
namespace EditorTexts {

// Shared
inline const QString Help = QStringLiteral("Pagalba");
// Message is the caption of the information box that locateOrCreate shows; Attention is the
// caption of every question the editor base asks.
inline const QString Message = QStringLiteral("Pranešimas");
inline const QString Confirm = QStringLiteral("Patvirtinimas");
inline const QString Attention = QStringLiteral("Dėmesio !");
// Shown by locateOrCreate just before it appends a record that holds only the requested Id.
inline const QString NotFound = QStringLiteral("Testo aprašymas nerastas - sukuriamas naujas testas");
inline const QString WindowSize = QStringLiteral("Pratimo lango dydis");
inline const QString Width = QStringLiteral("Ilgis");
inline const QString Height = QStringLiteral("Aukštis");
inline const QString WindowCaption = QStringLiteral("Lango antraštė");
inline const QString Task = QStringLiteral("Užduotis");
inline const QString Sentences = QStringLiteral("Sakiniai");
// Asked in ExerciseEditor::done after FormClose threw. Accepting closes the editor unwritten;
// refusing keeps it open for another try.
inline const QString CloseWithoutSaving =
    QStringLiteral("Pratimo įrašyti nepavyko. Ar uždaryti langą neįrašius? Šiame lange padaryti pakeitimai "
                   "bus prarasti.");
// ExerciseEditor::done puts the refused field's own problem text first and this question after it;
// declining puts focus back on that field.
inline QString refusedOnClose(const QString &problem)
{
    return problem + QStringLiteral(" Ar uždaryti langą? Ši netinkama reikšmė nebus įrašyta.");
}
// Asked by escapeClose with Yes as the default and a third, cancelling button offered.
inline const QString AskSaveChanges = QStringLiteral("Įrašyti pakeitimus?");
inline const QString Preview = QStringLiteral("Peržiūra");
// Used as both tooltip and status tip of the preview button, so the same text also appears in the
// editor's status line.
inline const QString PreviewHint = QStringLiteral(
    "Parodo pratimą taip, kaip jį matys mokinys, su dabar įvestomis reikšmėmis; nieko neįrašo (F5)");
// %1 receives the Id text exactly as given, so the teacher sees what was read.
// ExerciseEditor::exerciseId throws an AppError with this message whenever the text holds no
// positive number.
inline QString badId(const QString &id)
{
    return QStringLiteral("Pratimo numeris „%1“ netinkamas: jis turi būti teigiamas sveikasis skaičius.")
        .arg(id);
}

// Theory editor
inline const QString TheoryCaption = QStringLiteral("Teorijos lango kūrimas");
// Each entry becomes one line of the top help panel: buildPanels joins the entries with newlines.
// When the font wraps them, the panel grows to at most three times its height.
inline const QStringList TheoryHelp = {
    QStringLiteral(
        "Rinkdami teorijos eilutes prieš tą žodį ar frazę, kurį norite išryškinti, rašykite simbolį "
        "„@“, o po jo - „#“. "),
    QStringLiteral(
        "Atsiminkite: klavišą „Enter“ spauskite tik tada, kai norėsite rašyti naują pastraipą, o ne "
        "naują eilutę. ")};
inline const QString TheoryField = QStringLiteral("Teorija");

// Simple exercise editor
inline const QString SimpleCaption = QStringLiteral("Paprasto pratimo kūrimas");
inline const QString Questions = QStringLiteral("Klausimai");
inline const QString QuestionGroup = QStringLiteral("Klausimo");
inline const QString CoordX = QStringLiteral("Koordinatė X");
inline const QString CoordY = QStringLiteral("Koordinatė Y");
inline const QString AnswerKind = QStringLiteral("Atsakymų tipas");
inline const QString Radio = QStringLiteral("Pasirenkamasis mygtukas");
inline const QString CheckBox = QStringLiteral("Žymimasis laukelis");
inline const QString Question = QStringLiteral("Klausimas");
inline const QString Answers = QStringLiteral("Atsakymai");
inline const QString AnswerList = QStringLiteral("Atsakymų sąrašas");
inline const QString AnswerGroup = QStringLiteral("Atsakymo");
inline const QString Answer = QStringLiteral("Atsakymas");
inline const QString AnswerIs = QStringLiteral("Atsakymas yra");
inline const QString Right = QStringLiteral("Teisingas");
inline const QString Wrong = QStringLiteral("Neteisingas");
inline const QString StartY = QStringLiteral("Pradinis Y");
inline const QString Step = QStringLiteral("Žingsnis");
inline const QString HintStartY = QStringLiteral("Pirmojo atsakymo koordinatė Y");
inline const QString HintStep = QStringLiteral("Atstumas tarp gretimų atsakymų Y koordinačių");
inline const QString Respace = QStringLiteral("Keisti");
inline const QString HintRespace = QStringLiteral("Keisti atsakymų Y koordinates pagal nurodytas reikšmes");
// Four hints in one list, one for each navigator button, in button order.
inline const QStringList NavigatorHints = {
    QStringLiteral("Pirmas klausimas"), QStringLiteral("Ankstesnis klausimas"),
    QStringLiteral("Kitas klausimas"), QStringLiteral("Paskutinis klausimas")};
inline const QString NewQuestion = QStringLiteral("Naujas klausimas");
inline const QString DeleteQuestion = QStringLiteral("Trinti klausimą");
inline const QString NewAnswer = QStringLiteral("Naujas atsakymas");
inline const QString DeleteAnswer = QStringLiteral("Trinti atsakymą");
inline const QString AskDeleteQuestion = QStringLiteral("Ar jūs tikrai norite ištrinti klausimą ?");
inline const QString AskDeleteAnswer = QStringLiteral("Ar jūs tikrai norite ištrinti atsakymą?");
inline const QString InitialStartY = QStringLiteral("30");
inline const QString InitialStep = QStringLiteral("20");

// Movable-words editor
inline const QString MovableCaption = QStringLiteral("Kilnojamų žodžių pratimo kūrimas");
inline const QString MovableType = QStringLiteral("Pratimo tipas");
inline const QString OneToOne = QStringLiteral("Vienas vienam");
inline const QString OneToMany = QStringLiteral("Vienas keletui");
inline const QString BoxWidth = QStringLiteral("Žodžių langelio ilgis");
inline const QString Words = QStringLiteral("Žodžiai");
// The entries are panel lines, not sentences. A sentence may run over two entries, and each entry
// starts a new line once they are joined.
inline const QStringList MovableHelp = {
    QStringLiteral("Rinkdami sakinius prieš tą žodį, kurį reikia pabraukti arba išbraukti, rašykite simbolį "
                   "„@“. Žodžiai turi būti išdėstyti eilės "),
    QStringLiteral("tvarka (t.y. surašyti taip, kaip jie  t i n k a m a i  turės būti išdėstyti atlikus "
                   "pratimą)."),
    QStringLiteral(
        "Pratimo tipas: vienas vienam – vienas žodis yra skirtas vienam sakiniui, vienas keletui - "
        "vienas žodis skirtas keletui sakinių.")};

// Underline/strike-out editor
inline const QString UnderlineCaption =
    QStringLiteral("Pratimo su pabraukiamais/išbraukiamais žodžiais kūrimas");
// The group title and the two radio button labels of the underline/strike-out editor. Each button
// is also drawn in its own font effect.
inline const QString MarkKind = QStringLiteral("Pratimo tipas: žodžiai  yra");
inline const QString Underlined = QStringLiteral("pabraukiami");
inline const QString StruckOut = QStringLiteral("išbraukiami");
inline const QString StoredUnderline = QStringLiteral("Pabraukiami");
inline const QString StoredStrikeOut = QStringLiteral("Išbraukiami");
inline const QString UnderlineText = QStringLiteral("Tekstas");
// As with the other help lists, a break between entries is a forced line break in the panel.
inline const QStringList UnderlineHelp = {
    QStringLiteral("Rinkdami sakinius prieš tą žodį, kurį reikia pabraukti arba išbraukti, rašykite simbolį "
                   "„@“."),
    QStringLiteral(
        "Atsiminkite: klavišą „Enter“ spauskite tik tada, kai norėsite rašyti naują pastraipą, o ne "
        "naują "),
    QStringLiteral("eilutę. ")};

} // namespace EditorTexts

// Help topics of the editors.
namespace EditorHelpTopics {
// Help topic numbers passed to each editor's constructor and from there to addHelpEntry for the
// whole dialog.
inline constexpr int Teacher = 8; // Rimvela's own topic, the teachers' way in
inline constexpr int Theory = 9;
inline constexpr int Simple = 11;
inline constexpr int Movable = 12;
inline constexpr int Underline = 14;
} // namespace EditorHelpTopics
