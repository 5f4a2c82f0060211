// The grade: a sound of the grade starts, and its picture is shown with the caption that names it.
import { gradeWord } from '../logic/grading';
import { Media, mediaUrl } from './course';
import { button, el, exerciseWindow } from './dom';
import { pickFile, randomSteps } from './random';
import { playSound } from './sound';
import { gradeCaption, Texts } from './texts';

export function showGrade(screen: HTMLElement, grade: number, media: Media): Promise<void> {
  const files = media.ivert?.[String(grade)];
  playSound(pickFile(files?.sounds, randomSteps()));
  const picture = pickFile(files?.pictures, randomSteps());
  const w = exerciseWindow(screen, gradeCaption(gradeWord(grade), grade), Texts.evaluationCaption, 'grade');
  w.root.dataset.grade = String(grade);
  if (picture) {
    w.client.append(el('img', { class: 'grade-picture', src: mediaUrl(picture), alt: Texts.evaluationPicture }));
  }
  return new Promise((resolve) => {
    w.footer.append(button(Texts.backToMenu, 'finish', () => resolve()));
  });
}
