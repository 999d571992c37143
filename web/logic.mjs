// The page's logic that needs no browser: decoding the game's output, handing the player's
// lines to the game's reads, the session's history, splitting a paste into lines, the font
// size, which line breaks are prose, the field's name, the kept session, the saved file.
// page.js uses it in the page (assemble.mjs inlines it without its `export` words); the
// node tests in test/logic.test.mjs use it as a module.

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
// size wide into `width` CSS px, within [min, max] (max: the reader's own size); rounded
// down to a hundredth of a px.
export function fittingFontSize(width, ratio, max, columns = 54, min = 11) {
    const fit = Math.floor((width / (columns * ratio)) * 100) / 100;
    return Math.min(max, Math.max(min, fit));
}

// The text-size control's steps, factors of the reader's default size; index 2 is it.
export const TEXT_SIZES = [0.8, 0.9, 1, 1.15, 1.3, 1.5, 1.75, 2];
export const DEFAULT_TEXT_SIZE = 2;
// A remembered step, or the default where there is none or it is no step.
export function textSizeStep(stored) {
    if (stored === null || !/^\d$/.test(stored)) return DEFAULT_TEXT_SIZE;
    const step = Number(stored);
    return step < TEXT_SIZES.length ? step : DEFAULT_TEXT_SIZE;
}

// The field's accessible name: the question the prompt asks without its mark ("Cast which
// spell > "), "Command" at a bare mark, or at a wait with no prompt the last line printed
// ("Press ENTER to continue...").
export function fieldName(prompt, lastLine) {
    const asked = prompt.replace(/\s*>?\s*$/, '').trim();
    if (asked !== '') return asked;
    if (prompt.trim() !== '') return 'Command';
    return lastLine.trim() || 'Command';
}

// The game kept for this tab: `{build, lines, draws}` as the page stores it. Returns
// {lines, draws} or throws an Error saying why it cannot be brought back.
export function readKept(stored, build) {
    let kept;
    try {
        kept = JSON.parse(stored);
    } catch {
        throw new Error('it is damaged');
    }
    if (kept === null || typeof kept !== 'object') throw new Error('it is damaged');
    if (kept.build !== build) throw new Error('another build of the page kept it');
    const {lines, draws} = kept;
    if (!Array.isArray(lines) || !lines.every((l) => typeof l === 'string' && !/[\r\n]/.test(l)) ||
        !Array.isArray(draws) || !draws.every((d) => Number.isSafeInteger(d) && Math.abs(d) < 2 ** 31)) {
        throw new Error('it is damaged');
    }
    return {lines, draws};
}

// What "Save transcript" saves: every game on the page, each its terminal transcript, one
// blank line between two games.
export function transcriptFile(games) {
    return games.map((text, i) => (i === games.length - 1 || text.endsWith('\n') ? text : text + '\n')).join('\n');
}

// --- Reflowing prose on a narrow screen. The game wraps its own prose at 50 to 70 columns;
// where the window is narrower, a line break inside a paragraph is drawn as a space so the
// browser can fill each row. What is a paragraph is read from the lines' shape.

// A line that may belong to a paragraph: words, not a box, a rule, a menu or a list.
export function proseLike(line) {
    if (line.trim() === '') return false;
    if (/^\s/.test(line)) return false;          // menus and tables are indented
    if (/[|]|-{3}|={3}|_{3}|\*{3}/.test(line)) return false;  // boxes and rules
    if (/^(\d+[.)]|[-*+] )/.test(line)) return false;          // numbered or bulleted
    return true;
}

const firstWord = (line) => /^\S*/.exec(line)[0];
const closes = /[.!?:;]["')\]]?$/;

// For each line break in `lines` (the one after lines[i], for i < lines.length - 1): true
// where it falls inside a paragraph of prose. A break is soft where both lines are prose
// and the first was wrapped: its sentence goes on (no closing mark, the next line starts
// in lower case), or the next line's first word would not have fitted after it within the
// paragraph's own width. Paragraphs narrower than 40 columns are lists, not prose.
export function softBreaks(lines) {
    const soft = new Array(Math.max(0, lines.length - 1)).fill(false);
    let i = 0;
    while (i < lines.length) {
        if (!proseLike(lines[i])) {
            i++;
            continue;
        }
        let end = i;
        while (end + 1 < lines.length && proseLike(lines[end + 1])) end++;
        // A paragraph ends its sentence; a last line that does not is a heading (a room's
        // name after the line that takes the player there).
        if (end > i && !closes.test(lines[end].trimEnd())) end--;
        const width = Math.max(...lines.slice(i, end + 1).map((l) => l.trimEnd().length));
        if (width >= 40) {
            for (let k = i; k < end; k++) {
                const a = lines[k].trimEnd();
                const b = lines[k + 1];
                const goesOn = !closes.test(a) && /^[a-z('"]/.test(b);
                const wrapped = a.length + 1 + firstWord(b).length > width - 3;
                soft[k] = (goesOn && a.length >= width / 2) || wrapped;
            }
        }
        i = end + 1;
    }
    return soft;
}
