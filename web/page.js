// The page's side of the game: an xterm.js terminal, a line editor that shows the prompt the
// game printed, and the game's module (web_main.cpp), started again for each new game.
// `Terminal` (xterm.js) and `createThoughtsmith` (the game) are inlined before this code.

const COLUMNS = 80;
const HISTORY_SIZE = 500;  // as the line editor at a console
const NOTICE = 'The game is over. Press N, or the New game button, for a new game.';

const term = new Terminal({
    cols: COLUMNS,
    rows: 30,
    convertEol: true,  // the game writes bare line breaks, as at a console
    screenReaderMode: true,
    scrollback: 100000,  // a whole game stays readable
    cursorBlink: true,
    fontFamily: "'DejaVu Sans Mono', 'Liberation Mono', Menlo, Consolas, monospace",
    fontSize: 15,
    theme: {background: '#16161a', foreground: '#d8d8d0', cursor: '#f0c674'},
});
term.open(document.getElementById('terminal'));

// As many rows as the window has room for; the columns stay fixed.
function fitRows() {
    const screen = term.element.querySelector('.xterm-screen');
    const rowHeight = screen.getBoundingClientRect().height / term.rows;
    const room = document.getElementById('terminal').getBoundingClientRect().height;
    if (rowHeight > 0 && room > 0) term.resize(COLUMNS, Math.max(10, Math.floor(room / rowHeight)));
}
fitRows();
window.addEventListener('resize', fitRows);

const encoder = new TextEncoder();
let decoder = new TextDecoder();

// What the test harness and the benchmark watch; nothing of it is stored.
const view = {
    terminal: term,
    state: 'starting',  // 'reading' (waits for a line), 'running' or 'over'
    reads: 0,           // reads that waited for the player, this game
    games: 0,
    status: null,       // the last game's exit status
    failure: '',        // a planned draw that did not fit the game (tests only)
    firstPrompt: null,  // ms from opening the page to the first prompt in the terminal
    lastAnswer: null,   // ms from the last ENTER to the next prompt in the terminal
    lastGame: null,     // ms of that spent before the game handed the prompt over
    notice: NOTICE,
    idle,
    newGame,
    screen,
};
window.thoughtsmith = view;

// The line editor. The game hands over the unfinished last line it wrote (the prompt);
// the editor shows it with the line being typed and redraws both on every change.
const editor = {
    tail: '',       // output written since the last line break, already on the screen
    prompt: '',     // the prompt the game handed over, not yet on the screen
    line: [],       // the line being typed, one code point a cell
    pos: 0,         // the cursor within line
    row: 0,         // the cursor's row, counted from the edit line's first row
    editing: false, // the game waits and the line is on the screen
    queue: [],      // whole lines the game has not asked for yet (a paste of several)
    rest: null,     // the part of a line longer than the game's read
    answer: null,   // resolves the game's waiting read
    history: [],
    recall: 0,      // index into history while Up and Down walk it
    draft: [],      // the line being typed when Up was first pressed
    enteredAt: 0,
};

function cells(text) {
    let n = 0;
    for (const _ of text) n++;
    return n;
}

// The row the cursor stands on after writing `count` cells from a row's start: after a
// full last row the terminal keeps it at that row's end until the next character.
function endRow(count) {
    const cols = term.cols;
    return count > 0 && count % cols === 0 ? count / cols - 1 : Math.floor(count / cols);
}

function render() {
    const cols = term.cols;
    const head = editor.tail + editor.prompt;
    let out = editor.row > 0 ? `\x1b[${editor.row}A` : '';
    out += '\r\x1b[J' + head + editor.line.join('');
    const total = cells(head) + editor.line.length;
    const at = cells(head) + editor.pos;
    editor.row = endRow(total);
    if (at < total) {
        const row = Math.floor(at / cols);
        if (editor.row > row) out += `\x1b[${editor.row - row}A`;
        out += '\r';
        if (at % cols > 0) out += `\x1b[${at % cols}C`;
        editor.row = row;
    }
    term.write(out);
}

function startEditing() {
    editor.row = endRow(cells(editor.tail));
    editor.recall = editor.history.length;
}

// Shows the entered line after its prompt, ends it, and answers its bytes for the game.
function finishLine(text) {
    editor.line = [...text];
    editor.pos = editor.line.length;
    render();
    term.write('\r\n');
    editor.tail = '';
    editor.prompt = '';
    editor.line = [];
    editor.pos = 0;
    editor.row = 0;
    editor.editing = false;
    if (text !== '') {
        editor.history.push(text);
        if (editor.history.length > HISTORY_SIZE) editor.history.shift();
    }
    return encoder.encode(text + '\n');
}

function answer(bytes) {
    const resolve = editor.answer;
    editor.answer = null;
    view.state = 'running';
    editor.enteredAt = performance.now();
    resolve(bytes);
}

function submit() {
    const text = editor.line.join('');
    if (editor.editing) {
        answer(finishLine(text));
    } else {
        // The game has not asked yet: the line waits, shown when the game reads it.
        editor.queue.push(text);
        editor.line = [];
        editor.pos = 0;
    }
}

function endOfInput() {
    // Ctrl-D on an empty line ends the input, as at a console; nothing is echoed.
    editor.tail += editor.prompt;
    editor.prompt = '';
    editor.editing = false;
    answer(new Uint8Array(0));
}

function setLine(codePoints) {
    editor.line = codePoints;
    editor.pos = codePoints.length;
}

function recall(step) {
    const to = editor.recall + step;
    if (to < 0 || to > editor.history.length) return;
    if (editor.recall === editor.history.length) editor.draft = editor.line;
    editor.recall = to;
    setLine(to === editor.history.length ? editor.draft : [...editor.history[to]]);
}

const KEYS = {
    left: () => { if (editor.pos > 0) editor.pos--; },
    right: () => { if (editor.pos < editor.line.length) editor.pos++; },
    home: () => { editor.pos = 0; },
    end: () => { editor.pos = editor.line.length; },
    up: () => recall(-1),
    down: () => recall(1),
    backspace: () => {
        if (editor.pos > 0) editor.line.splice(--editor.pos, 1);
    },
    delete: () => {
        if (editor.pos < editor.line.length) editor.line.splice(editor.pos, 1);
    },
    killToEnd: () => { editor.line.splice(editor.pos); },
    killLine: () => setLine([]),
};

const ESCAPES = {
    '\x1b[D': KEYS.left, '\x1bOD': KEYS.left,
    '\x1b[C': KEYS.right, '\x1bOC': KEYS.right,
    '\x1b[A': KEYS.up, '\x1bOA': KEYS.up,
    '\x1b[B': KEYS.down, '\x1bOB': KEYS.down,
    '\x1b[H': KEYS.home, '\x1bOH': KEYS.home, '\x1b[1~': KEYS.home, '\x1b[7~': KEYS.home,
    '\x1b[F': KEYS.end, '\x1bOF': KEYS.end, '\x1b[4~': KEYS.end, '\x1b[8~': KEYS.end,
    '\x1b[3~': KEYS.delete,
};

const CONTROLS = {
    '\x7f': KEYS.backspace, '\b': KEYS.backspace,
    '\x01': KEYS.home, '\x05': KEYS.end,   // Ctrl-A, Ctrl-E
    '\x02': KEYS.left, '\x06': KEYS.right, // Ctrl-B, Ctrl-F
    '\x10': KEYS.up, '\x0e': KEYS.down,    // Ctrl-P, Ctrl-N
    '\x0b': KEYS.killToEnd, '\x15': KEYS.killLine, // Ctrl-K, Ctrl-U
};

// Typed keys and pasted text alike: each line break enters the line before it.
function onData(data) {
    if (view.state === 'over') {
        if (/^[nN]$/.test(data)) newGame();
        return;
    }
    for (let i = 0; i < data.length;) {
        const c = data[i];
        if (c === '\x1b') {
            const m = /^\x1b(\[[0-9;]*[~A-Za-z]|O[A-Za-z])?/.exec(data.slice(i));
            const key = ESCAPES[m[0]];
            if (key) key();
            i += m[0].length;
        } else if (c === '\r' || c === '\n') {
            submit();
            i += c === '\r' && data[i + 1] === '\n' ? 2 : 1;
        } else if (c === '\x04') {
            if (editor.line.length === 0 && editor.editing) endOfInput();
            else KEYS.delete();
            i++;
        } else if (CONTROLS[c]) {
            CONTROLS[c]();
            i++;
        } else {
            const point = String.fromCodePoint(data.codePointAt(i));
            if (point >= ' ') editor.line.splice(editor.pos++, 0, point);
            i += point.length;
        }
    }
    if (editor.editing) render();
}
term.onData(onData);

// Resolves once the terminal has taken in everything written so far.
function written() {
    return new Promise((resolve) => term.write('', resolve));
}

let idleWaiters = [];
function wakeIdle() {
    const waiters = idleWaiters;
    idleWaiters = [];
    if (waiters.length > 0) written().then(() => waiters.forEach((w) => w()));
}

// Resolves when the game waits for a line with more than `afterReads` reads behind it, or
// is over, and everything is on the screen.
function idle(afterReads = -1) {
    return new Promise((resolve) => {
        const check = () => {
            if (view.state === 'over' || (view.state === 'reading' && view.reads > afterReads)) {
                written().then(resolve);
            } else {
                idleWaiters.push(check);
            }
        };
        check();
    });
}

// The screen as lines of text: rows the terminal wrapped joined again, trailing blanks
// trimmed, blank rows at the bottom dropped.
function screen() {
    const buffer = term.buffer.active;
    const lines = [];
    for (let i = 0; i < buffer.length; i++) {
        const row = buffer.getLine(i);
        const text = row.translateToString(false);
        if (row.isWrapped && lines.length > 0) lines[lines.length - 1] += text;
        else lines.push(text);
    }
    const trimmed = lines.map((l) => l.replace(/\s+$/, ''));
    while (trimmed.length > 0 && trimmed[trimmed.length - 1] === '') trimmed.pop();
    return trimmed;
}

// The binding's calls, one set per game.
function pageFor(game) {
    return {
        write(bytes) {
            if (game !== view.games) return;
            const text = decoder.decode(bytes, {stream: true});
            const lastBreak = text.lastIndexOf('\n');
            editor.tail = lastBreak < 0 ? editor.tail + text : text.slice(lastBreak + 1);
            term.write(text);
        },
        setPrompt(prompt) {
            editor.prompt = prompt;
        },
        ready() {
            return editor.rest !== null;
        },
        read(size) {
            if (editor.rest === null && editor.queue.length > 0) {
                // A line that waited is shown as if typed now; what follows it stays.
                const typing = [editor.line, editor.pos];
                startEditing();
                editor.rest = finishLine(editor.queue.shift());
                [editor.line, editor.pos] = typing;
                editor.enteredAt = performance.now();
            }
            if (editor.rest !== null) {
                const bytes = editor.rest.subarray(0, size);
                editor.rest = editor.rest.length > size ? editor.rest.subarray(size) : null;
                return Promise.resolve(bytes);
            }
            if (view.reads > 0) view.lastGame = performance.now() - editor.enteredAt;
            startEditing();
            editor.editing = true;
            render();
            view.state = 'reading';
            view.reads++;
            const answered = new Promise((resolve) => {
                editor.answer = resolve;
            });
            written().then(() => {
                const now = performance.now();
                if (view.firstPrompt === null) view.firstPrompt = now;
                else view.lastAnswer = now - editor.enteredAt;
            });
            wakeIdle();
            return answered.then((bytes) => {
                if (bytes.length <= size) return bytes;
                editor.rest = bytes.subarray(size);
                return bytes.subarray(0, size);
            });
        },
        ended(exitStatus, failure) {
            view.status = exitStatus;
            view.failure = failure;
            view.state = 'over';
            let out = editor.tail === '' ? '' : '\r\n';
            if (failure) out += `\r\n\x1b[31mTest failure: ${failure}\x1b[0m`;
            out += `\r\n\x1b[2m${NOTICE}\x1b[0m\r\n\x1b[?25l`;  // no cursor: nothing to type
            editor.tail = '';
            term.write(out);
            // Shown first, then filled, so that a screen reader announces it.
            document.getElementById('over').hidden = false;
            document.getElementById('over-text').textContent =
                failure ? `The game is over. Test failure: ${failure}` : 'The game is over.';
            fitRows();
            wakeIdle();
        },
    };
}

// Draws planned by a test, `#draws=2,1,4` (an empty list plans none): the first game only.
function plannedDraws() {
    const m = /^#draws=([-0-9,]*)$/.exec(location.hash);
    return m ? ['--draws', m[1]] : [];
}

function start() {
    view.games++;
    view.state = 'starting';
    view.reads = 0;
    view.status = null;
    view.failure = '';
    Object.assign(editor, {tail: '', prompt: '', line: [], pos: 0, row: 0, editing: false,
                           queue: [], rest: null, answer: null});
    decoder = new TextDecoder();
    createThoughtsmith({
        page: pageFor(view.games),
        arguments: view.games === 1 ? plannedDraws() : [],
        print: (text) => console.log(text),
        printErr: (text) => console.error(text),
    });
}

function newGame() {
    if (view.state !== 'over') return;
    document.getElementById('over').hidden = true;
    term.reset();
    fitRows();
    term.focus();
    start();
}

document.getElementById('new-game').addEventListener('click', newGame);
term.focus();
start();
