// Sounds: one plays at a time; starting a sound stops the one still playing. A browser that refuses to
// play (no sound device, autoplay rules) leaves the pupil undisturbed.
import { mediaUrl } from './course';
import { pickFile, randomSteps } from './random';

let playing: HTMLAudioElement | null = null;

export function playSound(name: string | undefined): void {
  if (!name) return;
  playing?.pause();
  const audio = new Audio(mediaUrl(name));
  audio.dataset.sound = name;
  playing = audio;
  (window as unknown as { tilvoraLastSound?: string }).tilvoraLastSound = name;
  audio.play().catch(() => undefined);
}

export function playRandomSound(names: readonly string[] | undefined): void {
  playSound(pickFile(names, randomSteps()));
}
