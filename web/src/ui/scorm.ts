// A learning platform that speaks SCORM 1.2: its API object is looked for in the parent frames and in
// the opener, the standard search. Each finished menu element's result is recorded as the package's
// score; a platform's error never stops the pupil.

interface ScormApi {
  LMSInitialize(arg: string): string;
  LMSFinish(arg: string): string;
  LMSGetValue(name: string): string;
  LMSSetValue(name: string, value: string): string;
  LMSCommit(arg: string): string;
  LMSGetLastError(): string;
}

function findIn(start: Window): ScormApi | null {
  let w: Window = start;
  for (let depth = 0; depth < 8; ++depth) {
    try {
      const api = (w as unknown as { API?: ScormApi }).API;
      if (api && typeof api.LMSInitialize === 'function') return api;
    } catch {
      return null; // a frame of another origin
    }
    if (w.parent === w) break;
    w = w.parent;
  }
  return null;
}

export function findApi(): ScormApi | null {
  const here = findIn(window);
  if (here) return here;
  try {
    return window.opener ? findIn(window.opener as Window) : null;
  } catch {
    return null;
  }
}

function call(f: () => string): string {
  try {
    return String(f());
  } catch {
    return '';
  }
}

export class Platform {
  private readonly api: ScormApi | null;
  private started = false;
  private finished = false;

  constructor(api: ScormApi | null = findApi()) {
    this.api = api;
    if (this.api) {
      this.started = call(() => this.api!.LMSInitialize('')) === 'true';
      window.addEventListener('pagehide', () => this.finish());
    }
  }

  get connected(): boolean {
    return this.started;
  }

  // The result of a menu element: the percentage as the score, and the status.
  record(percent: number): void {
    if (!this.started || this.finished) return;
    const api = this.api!;
    call(() => api.LMSSetValue('cmi.core.score.min', '0'));
    call(() => api.LMSSetValue('cmi.core.score.max', '100'));
    call(() => api.LMSSetValue('cmi.core.score.raw', String(percent)));
    const mastery = Number.parseFloat(call(() => api.LMSGetValue('cmi.student_data.mastery_score')));
    const status = Number.isFinite(mastery) ? (percent >= mastery ? 'passed' : 'failed') : 'completed';
    call(() => api.LMSSetValue('cmi.core.lesson_status', status));
    call(() => api.LMSCommit(''));
  }

  finish(): void {
    if (!this.started || this.finished) return;
    this.finished = true;
    call(() => this.api!.LMSFinish(''));
  }
}
