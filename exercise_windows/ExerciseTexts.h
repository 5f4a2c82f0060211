#pragma once

#include <QString>

// Texts the exercise windows show, gathered in one place.
namespace ExerciseTexts {
inline const QString TheoryCaption = QStringLiteral("Teorija");
inline const QString PreviousPage = QStringLiteral("Versti ankstesnį puslapį");
inline const QString NextPage = QStringLiteral("Versti kitą puslapį");
inline const QString Help = QStringLiteral("Pagalba");
inline const QString PrintTheory = QStringLiteral("Spausdinti teoriją");
inline const QString CloseTheory = QStringLiteral("Uždaryti teorijos langą");
inline const QString ExerciseCaption = QStringLiteral("Pratimas");
inline const QString StoredTestCaption = QStringLiteral("Testas");
inline const QString Underline = QStringLiteral("Pabraukiami");
inline const QString TheoryPrintJob = QStringLiteral("Teorija");
} // namespace ExerciseTexts

// Help topics of the exercise windows.
namespace HelpTopics {
inline constexpr int Underline = 4;
inline constexpr int Theory = 5;
inline constexpr int Movable = 6;
inline constexpr int Simple = 7;
} // namespace HelpTopics
