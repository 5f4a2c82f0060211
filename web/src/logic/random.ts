// The random generator the shuffles draw from: a uniform whole number from 0 to n - 1, and 0 when n < 1.
// The player uses mathRandom; a test puts in a generator of its own.

export type RandomGenerator = (n: number) => number;

export const mathRandom: RandomGenerator = (n) => (n < 1 ? 0 : Math.floor(Math.random() * n));
