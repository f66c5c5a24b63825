// duskmoor-drive as a promise per command: the desktop build playing the same game with no window.
import { spawn } from 'node:child_process';
import readline from 'node:readline';

export class Drive {
  constructor(program, args) {
    this.process = spawn(program, args, { stdio: ['pipe', 'pipe', 'inherit'] });
    this.lines = readline.createInterface({ input: this.process.stdout });
    this.waiting = [];
    this.lines.on('line', (line) => this.waiting.shift()(JSON.parse(line)));
  }

  // An error, such as a game movie that cannot be loaded, is part of the answer.
  send(command) {
    return new Promise((resolve) => {
      this.waiting.push(resolve);
      this.process.stdin.write(`${command}\n`);
    });
  }

  async clip(path) {
    return (await this.send(`clip ${path}`)).clip;
  }

  // Ticks until the test holds, at most `limit` ticks.
  async until(what, test, limit = 2000) {
    for (let ticks = 0; ticks < limit; ++ticks) {
      if (await test()) return;
      await this.send('tick 1');
    }
    throw new Error(`never: ${what}`);
  }

  async tap([x, y]) {
    await this.send(`down ${x} ${y}`);
    await this.send(`up ${x} ${y}`);
  }

  close() {
    this.process.stdin.end();
  }
}
