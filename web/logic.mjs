// The page's logic that needs no browser: decoding the game's output, handing the player's
// lines to the game's reads, the session's history, splitting a paste into lines. page.js
// uses it in the page (assemble.mjs inlines it without its `export` words); the node tests
// in test/logic.test.mjs use it as a module.

export const HISTORY_SIZE = 500;  // as the line editor at a console

const encoder = new TextEncoder();

// The game's output arrives in blocks that may split a character's bytes: the decoder keeps
// an unfinished sequence for the next block. One decoder a game.
export function outputDecoder() {
    const decoder = new TextDecoder('utf-8');
    return (bytes) => decoder.decode(bytes, {stream: true});
}

// A paste as the lines it holds: every line break (CR LF, CR or LF) ends a line; the text
// after the last one is not entered yet.
export function splitPaste(text) {
    return text.split(/\r\n|\r|\n/);
}

// The lines entered this session, in memory only. Up walks back from the line being typed,
// Down forward again to it; each new prompt starts from the newest line.
export class History {
    constructor(size = HISTORY_SIZE) {
        this.size = size;
        this.lines = [];
        this.at = 0;
        this.draft = '';
    }
    add(line) {
        if (line !== '') {
            this.lines.push(line);
            if (this.lines.length > this.size) this.lines.shift();
        }
        this.restart();
    }
    restart() {
        this.at = this.lines.length;
        this.draft = '';
    }
    // The line Up or Down brings back, or null where there is none.
    step(delta, current) {
        const to = this.at + delta;
        if (to < 0 || to > this.lines.length) return null;
        if (this.at === this.lines.length) this.draft = current;
        this.at = to;
        return to === this.lines.length ? this.draft : this.lines[to];
    }
}

// Hands the player's lines to the game's reads, each with its line break, as a console
// hands them over. A line entered while the game is busy (a paste of several) waits for its
// read; `echo` shows each line when it is handed over, after the prompt it answers. A read
// smaller than the line takes what fits; the rest goes to the next reads, which do not wait.
export class LineFeed {
    constructor(echo) {
        this.echo = echo;
        this.queue = [];
        this.rest = null;
        this.answer = null;
        this.size = 0;
    }
    // Bytes ready without waiting: the rest of a line longer than a read.
    ready() {
        return this.rest !== null;
    }
    // The game waits for the player.
    get waiting() {
        return this.answer !== null;
    }
    // The game's read of at most `size` bytes; a promise of them (none: the input ended).
    read(size) {
        if (this.rest === null && this.queue.length > 0) this.hand(this.queue.shift());
        if (this.rest !== null) return Promise.resolve(this.take(size));
        this.size = size;
        return new Promise((resolve) => {
            this.answer = resolve;
        });
    }
    // The player enters a line; true if a waiting read took it.
    enter(line) {
        if (!this.waiting) {
            this.queue.push(line);
            return false;
        }
        this.hand(line);
        this.resolve(this.take(this.size));
        return true;
    }
    // The end of the input (Ctrl-D on an empty line at a console): the waiting read gets nothing.
    end() {
        if (this.waiting) this.resolve(new Uint8Array(0));
    }
    hand(line) {
        this.echo(line);
        this.rest = encoder.encode(line + '\n');
    }
    take(size) {
        const bytes = this.rest.subarray(0, size);
        this.rest = this.rest.length > size ? this.rest.subarray(size) : null;
        return bytes;
    }
    resolve(bytes) {
        const answer = this.answer;
        this.answer = null;
        answer(bytes);
    }
}

// The font size that fits `columns` characters of a font whose character is `ratio` of its
// size wide into `width` CSS px, within [min, max]; rounded down to a hundredth of a px.
export function fittingFontSize(width, ratio, columns = 54, min = 11, max = 15) {
    const fit = Math.floor((width / (columns * ratio)) * 100) / 100;
    return Math.min(max, Math.max(min, fit));
}
