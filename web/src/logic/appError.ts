// The one error type of the exercise logic: an operation that cannot complete throws it with a
// Lithuanian message meant for the pupil; the player shows the message and goes on.

export class AppError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'AppError';
  }
}
