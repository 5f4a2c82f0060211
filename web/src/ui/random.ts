// The random file choice of the desktop: from the first file of a folder's listing, `steps` moves on,
// wrapping round; steps are drawn from 1 to 10.
export function randomSteps(): number {
  return 1 + Math.floor(Math.random() * 10);
}

export function pickFile<T>(files: readonly T[] | undefined, steps: number): T | undefined {
  if (!files || files.length === 0) return undefined;
  return files[steps % files.length];
}
