// The page's side of the game: the transcript (the game's output, each prompt, and each line
// the player entered after it), the native command field after the last prompt, and the
// game's module (web_main.cpp), started again for each new game below the last. Inlined
// before this code: `createThoughtsmith` (the game), WASM_GZIP (its WebAssembly, gzip'd, in
// base64), BUILD (this build's id) and the logic of logic.mjs.

const log = document.getElementById('transcript');
const field = document.getElementById('command');
const screenBox = document.getElementById('screen');
const over = document.getElementById('over');
const overText = document.getElementById('over-text');
const newGameButton = document.getElementById('new-game');
const pad = document.getElementById('pad');
const continueButton = document.getElementById('continue');

// Where this tab keeps the game in progress, and where the reader's text size is kept.
const KEPT = 'thoughtsmith.game';
const TEXT_SIZE = 'thoughtsmith.text-size';

// What the test harness and the benchmark watch.
const view = {
    state: 'starting',  // 'reading' (waits for a line), 'running' or 'over'
    reads: 0,           // reads that waited for the player, this game
    entered: 0,         // lines the player entered, this game
    games: 0,
    status: null,       // the last game's exit status
    failure: '',        // a planned draw that did not fit the game (tests only)
    restored: null,     // ms to bring back the kept game, when one came back
    firstPrompt: null,  // ms from the start of navigation to the first prompt on the page
    lastAnswer: null,   // ms from the last Enter to the next prompt on the page
    idle,
    newGame,
    // The end of the input, as Ctrl-D on an empty line at a console: for tests only, the
    // page binds no key to it.
    endInput() {
        if (!feed.waiting) return false;
        feed.end();
        view.state = 'running';
        return true;
    },
    text: () => gameBox.textContent,  // this game's transcript
    file: () => transcriptFile([...log.querySelectorAll('.game')].map((g) => g.textContent)),
};
window.thoughtsmith = view;

// The WebAssembly, inflated and compiled once; each game instantiates it afresh.
const compiled = (async () => {
    const packed = atob(WASM_GZIP);
    const bytes = new Uint8Array(packed.length);
    for (let i = 0; i < packed.length; i++) bytes[i] = packed.charCodeAt(i);
    const inflated = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return WebAssembly.compile(await new Response(inflated).arrayBuffer());
})();

// Storage may be refused (a browser's settings, a private window); the game goes on.
function store(storage, key, value) {
    try {
        if (value === null) storage.removeItem(key);
        else storage.setItem(key, value);
    } catch {
        // Nothing kept, nothing lost but the keeping.
    }
}
function stored(storage, key) {
    try {
        return storage.getItem(key);
    } catch {
        return null;
    }
}

const history = new History();
let decode = outputDecoder();
let feed = null;
let enteredAt = 0;

// This game's lines and draws, kept in sessionStorage at every wait for the player; while
// a kept game is being brought back, what it must come back to.
let lines = [];
let draws = [];
let restoring = null;
let restoredFrom = null;

// --- The transcript: one box per game, in turns: a reply with its prompt and the line that
// answers it. Only the last turn is inline, in one row with the field; the ones before are
// blocks, which the browser lays out once, however long the game goes on.

let gameBox = null;
let turn = null;
let turnAnswered = false;
let pending = '';     // the game's output not yet on the page
let lastLine = '';    // the last line printed, the field's name at a wait with no prompt
let widest = 0;       // the game's widest line so far, in columns
let atEnterWait = false;
let nameSet = false;  // the prompt named the field for this wait

function newTurn() {
    if (turn !== null) turn.className = 'turn done';
    turn = document.createElement('span');
    turn.className = 'turn';
    gameBox.appendChild(turn);
    turnAnswered = false;
}

// The game's output as lines, each with its break: a rule in a box cut at the column's edge,
// a break inside a paragraph in a span drawn as a space on a narrow screen. The text stays
// exactly the game's.
function render(text) {
    if (turnAnswered || turn === null) newTurn();
    const rows = text.split('\n');
    const soft = softBreaks(rows);
    const out = document.createDocumentFragment();
    let plain = '';
    const flushPlain = () => {
        if (plain !== '') out.appendChild(document.createTextNode(plain));
        plain = '';
    };
    rows.forEach((row, i) => {
        const last = i === rows.length - 1;
        if (row.length > widest) widest = row.length;
        if (/^-{10,}\s*$/.test(row)) {
            flushPlain();
            const rule = document.createElement('span');
            rule.className = 'rule';
            rule.textContent = row;
            out.appendChild(rule);
        } else {
            plain += row;
        }
        if (last) return;
        if (soft[i]) {
            flushPlain();
            const brk = document.createElement('span');
            // A line that ends in a space needs no second one drawn.
            brk.className = row.endsWith(' ') ? 'soft spaced' : 'soft';
            const nl = document.createElement('span');
            nl.textContent = '\n';
            brk.appendChild(nl);
            out.appendChild(brk);
        } else {
            plain += '\n';
        }
    });
    flushPlain();
    turn.appendChild(out);
    const shown = rows.filter((r) => r.trim() !== '');
    if (shown.length > 0) lastLine = shown[shown.length - 1];
    atEnterWait = /Press ENTER/i.test(rows.slice(-3).join('\n'));
}

function flush() {
    if (pending === '') return;
    const text = pending;
    pending = '';
    render(text);
}

// The prompt's mark and the question around it are the field's name; a screen reader hears
// them there, not a second time in the log.
function showPrompt(prompt) {
    flush();
    if (prompt === '') return;
    if (turnAnswered || turn === null) newTurn();
    const mark = document.createElement('span');
    mark.setAttribute('aria-hidden', 'true');
    mark.textContent = prompt;
    turn.appendChild(mark);
    field.setAttribute('aria-label', fieldName(prompt, lastLine));
    nameSet = true;
    atEnterWait = atEnterWait && /^\s*$/.test(prompt);
}

// The line entered, after its prompt. The player just typed it (or tapped it): it is not
// read out again; the reply is.
function echo(line) {
    flush();
    if (turn === null) newTurn();
    const said = document.createElement('span');
    said.setAttribute('aria-hidden', 'true');
    said.textContent = line + '\n';
    turn.appendChild(said);
    turnAnswered = true;
    lines.push(line);
}

// A note of the page's own in the log, not part of any game's transcript.
function note(text) {
    const p = document.createElement('p');
    p.className = 'note';
    p.textContent = text;
    log.appendChild(p);
}

// --- Layout: the font follows the reader's size, shrinking only as far as 54 columns (the
// game's widest boxes and tables) need and never below 11 px; the field fills the prompt's
// row; the newest line stays in view.

const probe = document.createElement('span');
probe.setAttribute('aria-hidden', 'true');
probe.style.cssText = 'position:absolute;visibility:hidden;white-space:pre;font-size:100px';
probe.textContent = 'M'.repeat(50);
screenBox.appendChild(probe);
const ratio = probe.getBoundingClientRect().width / 50 / 100;
probe.remove();
const root = document.documentElement.style;
root.setProperty('--ratio', String(ratio));

let textStep = textSizeStep(stored(localStorage, TEXT_SIZE));

// The reader's default size: what 1rem is before the page sets anything of its own.
function readerSize() {
    return parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
}

function fitFont() {
    const style = getComputedStyle(document.getElementById('column'));
    const width = Math.min(window.innerWidth, document.documentElement.clientWidth) -
                  parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    // Shrunk only as far as the widest tables need; the text-size control scales that, so
    // that larger is larger even where those tables then no longer fit.
    const fs = Math.max(11, Math.floor(fittingFontSize(width, ratio, readerSize()) * TEXT_SIZES[textStep] * 100) / 100);
    root.setProperty('--fs', `${fs}px`);
    // Prose reflows where the game's lines do not fit in the column.
    const columns = Math.floor(Math.max(0, screenBox.getBoundingClientRect().width) / (ratio * fs) + 0.01);
    screenBox.classList.toggle('reflow', columns < widest);
    fittedTo = widest;
}
let fittedTo = 0;

function setTextStep(step) {
    textStep = Math.max(0, Math.min(TEXT_SIZES.length - 1, step));
    store(localStorage, TEXT_SIZE, textStep === DEFAULT_TEXT_SIZE ? null : String(textStep));
    relayout();
}
document.getElementById('smaller').addEventListener('click', () => setTextStep(textStep - 1));
document.getElementById('larger').addEventListener('click', () => setTextStep(textStep + 1));
document.getElementById('default-size').addEventListener('click', () => setTextStep(DEFAULT_TEXT_SIZE));

// The field takes the rest of the prompt's row, or a row of its own after a long prompt.
function placeField() {
    if (field.hidden) return;
    field.style.width = '0px';
    const box = screenBox.getBoundingClientRect();
    const rest = box.right - field.getBoundingClientRect().left - 1;
    const column = ratio * parseFloat(getComputedStyle(screenBox).fontSize);
    field.style.width = rest >= 12 * column ? `${Math.floor(rest)}px` : '100%';
}

// Pinned while the player reads the newest lines; scrolling back unpins until the next reply.
let pinned = true;
let lastSize = '';
const size = () => `${document.documentElement.scrollHeight}x${window.innerHeight}x${window.visualViewport?.height}`;
function atBottom() {
    const doc = document.documentElement;
    const shown = window.visualViewport ? window.visualViewport.height + window.visualViewport.offsetTop : window.innerHeight;
    return window.scrollY + shown >= doc.scrollHeight - 2;
}
function keepInView() {
    pinned = true;
    window.scrollTo(0, document.documentElement.scrollHeight);
    // With a phone's keyboard open the visual viewport is the smaller one.
    const target = view.state === 'over' ? over : field;
    const vv = window.visualViewport;
    if (vv && target.getBoundingClientRect().bottom > vv.offsetTop + vv.height) target.scrollIntoView({block: 'end'});
    lastSize = size();
}
window.addEventListener('scroll', () => {
    // A scroll that comes with a new height is the browser's, not the player's.
    const now = size();
    if (now !== lastSize) {
        lastSize = now;
        return;
    }
    pinned = atBottom();
}, {passive: true});
function relayout() {
    fitFont();
    placeField();
    if (pinned) keepInView();
}
window.addEventListener('resize', relayout);
window.visualViewport?.addEventListener('resize', relayout);
fitFont();

// --- The player's side.

function enter(line) {
    history.add(line);
    view.entered++;
    enteredAt = performance.now();
    if (feed.enter(line)) view.state = 'running';
}

function submit() {
    const line = field.value;
    field.value = '';
    enter(line);
}

function recall(delta) {
    const line = history.step(delta, field.value);
    if (line === null) return;
    field.value = line;
    field.setSelectionRange(line.length, line.length);
}

// No Ctrl, Alt or Meta combination is the page's: they stay the browser's.
const plainKey = (e) => !e.ctrlKey && !e.metaKey && !e.altKey;

field.addEventListener('keydown', (e) => {
    if (e.isComposing || view.state === 'over' || !plainKey(e)) return;
    if (e.key === 'Enter') {
        // No default action either: the game may end within this key, and its New game
        // button must not take the same Enter.
        e.preventDefault();
        submit();
    } else if ((e.key === 'ArrowUp' || e.key === 'ArrowDown') && !e.shiftKey) {
        e.preventDefault();
        recall(e.key === 'ArrowUp' ? -1 : 1);
    } else if (e.key === 'PageUp' || e.key === 'PageDown') {
        e.preventDefault();
        window.scrollBy(0, (e.key === 'PageUp' ? -0.85 : 0.85) * (window.visualViewport?.height ?? window.innerHeight));
    }
});

// Where a phone's keyboard sends its Enter without a key event, the field's form is
// submitted instead.
document.getElementById('entry').addEventListener('submit', (e) => {
    e.preventDefault();
    if (view.state !== 'over') submit();
});

// A paste of several lines enters them one by one: the first completes the line being
// typed, the text after the last line break stays in the field.
field.addEventListener('paste', (e) => {
    const text = e.clipboardData?.getData('text/plain') ?? '';
    const pasted = splitPaste(text);
    if (pasted.length < 2 || view.state === 'over') return;
    e.preventDefault();
    const value = field.value;
    const start = field.selectionStart ?? value.length;
    const end = field.selectionEnd ?? value.length;
    const last = pasted.pop();
    field.value = '';
    pasted.forEach((line, i) => enter(i === 0 ? value.slice(0, start) + line + value.slice(end) : line));
    field.value = last;
});

// A tap on a command button plays it as if it had been typed; the field keeps what is in it.
pad.addEventListener('click', (e) => {
    const button = e.target.closest('button[data-command]');
    if (!button || view.state === 'over') return;
    enter(button.dataset.command);
});

// A click or tap that selects nothing puts the focus in the field.
document.addEventListener('click', (e) => {
    if (view.state === 'over' || e.target.closest('button, input, a')) return;
    const selection = window.getSelection();
    if (selection && !selection.isCollapsed) return;
    field.focus({preventScroll: true});
});

document.addEventListener('keydown', (e) => {
    if (e.defaultPrevented || e.target === field || !plainKey(e) || e.isComposing) return;
    if (view.state === 'over') {
        if (e.key === 'n' || e.key === 'N') {
            e.preventDefault();
            newGame();
        }
        return;
    }
    // A printable key typed while the focus is elsewhere goes to the field, unless text is
    // selected (to be copied) or it is Space on a button (which presses it).
    if ([...e.key].length !== 1) return;
    if (e.key === ' ' && e.target.closest?.('button')) return;
    const selection = window.getSelection();
    if (selection && !selection.isCollapsed) return;
    field.focus({preventScroll: true});
});

// A game in progress asks before the page goes; a game not begun or over does not.
window.addEventListener('beforeunload', (e) => {
    if (view.state === 'over' || view.entered === 0) return;
    e.preventDefault();
    e.returnValue = '';
});

// "Save transcript": every game on the page, as a terminal showed it, in a UTF-8 file.
document.getElementById('save').addEventListener('click', () => {
    const blob = new Blob([view.file()], {type: 'text/plain;charset=utf-8'});
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = 'thoughtsmith-transcript.txt';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
});

// --- The game's side.

let idleWaiters = [];
function wakeIdle() {
    const waiters = idleWaiters;
    idleWaiters = [];
    waiters.forEach((w) => w());
}

// Resolves when the game waits for a line with more than `afterReads` reads behind it, or
// is over.
function idle(afterReads = -1) {
    return new Promise((resolve) => {
        const check = () => {
            if (view.state === 'over' || (view.state === 'reading' && view.reads > afterReads)) resolve();
            else idleWaiters.push(check);
        };
        check();
    });
}

function keep() {
    store(sessionStorage, KEPT, JSON.stringify({build: BUILD, lines, draws}));
}

function waitForPlayer() {
    flush();
    if (restoring !== null) {
        // Every kept line has been played: the kept draws must all have been made again.
        if (draws.length < restoring.draws.length) {
            drop(`${restoring.draws.length - draws.length} kept draw(s) were never made`);
            return;
        }
        restoredFrom = restoring.started;
        restoring = null;
        fitFont();
    }
    if (!nameSet) field.setAttribute('aria-label', fieldName('', lastLine));
    nameSet = false;
    continueButton.hidden = !atEnterWait;
    view.state = 'reading';
    view.reads++;
    keep();
    if (widest !== fittedTo) fitFont();
    placeField();
    keepInView();
    const now = performance.now();
    if (restoredFrom !== null) {
        view.restored = now - restoredFrom;
        restoredFrom = null;
    }
    if (view.firstPrompt === null) view.firstPrompt = now;
    else view.lastAnswer = now - enteredAt;
    wakeIdle();
}

// The binding's calls, one set per game; a game's late calls after a new one began are dropped.
function pageFor(game) {
    const current = () => game === view.games;
    return {
        write(bytes) {
            if (current()) pending += decode(bytes);
        },
        setPrompt(prompt) {
            if (current()) showPrompt(prompt);
        },
        ready() {
            return current() && feed.ready();
        },
        read(size) {
            if (!current()) return new Promise(() => {});
            flush();
            const bytes = feed.read(size);
            if (feed.waiting && current()) waitForPlayer();
            return bytes;
        },
        drew(value) {
            if (current()) draws.push(value);
        },
        ended(exitStatus, failure, misfit) {
            if (!current()) return;
            flush();
            if (misfit) {
                drop(misfit);
                return;
            }
            if (restoring !== null) {
                drop('the game ended before its kept lines were played');
                return;
            }
            store(sessionStorage, KEPT, null);
            view.status = exitStatus;
            view.failure = failure;
            view.state = 'over';
            gameBox.classList.add('over');
            field.hidden = true;
            field.value = '';
            pad.hidden = true;
            // Shown first, then filled, so that a screen reader announces it.
            over.hidden = false;
            overText.textContent = '';
            const said = document.createElement('span');
            said.className = 'said';
            // The hint that fits the device: a touch screen has no N key.
            const hint = (className, text) => {
                const span = document.createElement('span');
                span.className = className;
                span.textContent = text;
                return span;
            };
            said.append('The game is over. ', hint('keys', 'Press N or the button'), hint('touch', 'Tap the button'),
                        ' for a new game; this one stays above it.');
            overText.appendChild(said);
            if (failure) {
                const failed = document.createElement('span');
                failed.className = 'failure';
                failed.textContent = ` Test failure: ${failure}`;
                overText.appendChild(failed);
            }
            newGameButton.focus({preventScroll: true});
            keepInView();
            wakeIdle();
        },
    };
}

// Draws planned by a test, `#draws=2,1,4` (an empty list plans none): the first game only.
function plannedDraws() {
    const m = /^#draws=([-0-9,]*)$/.exec(location.hash);
    return m ? ['--draws', m[1]] : [];
}

function start(kept = null) {
    view.games++;
    view.state = 'starting';
    view.reads = 0;
    view.entered = 0;
    view.status = null;
    view.failure = '';
    decode = outputDecoder();
    feed = new LineFeed(echo);
    history.restart();
    lines = [];
    draws = [];
    pending = '';
    lastLine = '';
    nameSet = false;
    gameBox = document.createElement('div');
    gameBox.className = 'game';
    log.appendChild(gameBox);
    turn = null;
    turnAnswered = false;
    let args = view.games === 1 ? plannedDraws() : [];
    if (kept !== null) {
        // The kept lines go through the queue a paste uses, the kept draws given back first.
        restoring = {draws: kept.draws, started: performance.now()};
        args = ['--kept', kept.draws.join(',')];
        for (const line of kept.lines) enter(line);
    }
    createThoughtsmith({
        page: pageFor(view.games),
        arguments: args,
        print: (text) => console.log(text),
        printErr: (text) => console.error(text),
        instantiateWasm(imports, receive) {
            compiled.then((module) => WebAssembly.instantiate(module, imports))
                .then((instance) => receive(instance, null))
                .catch((e) => console.error(`the game could not start: ${e}`));
            return {};
        },
    });
}

// A kept game that cannot come back is forgotten, and one line says so.
function forget(why) {
    store(sessionStorage, KEPT, null);
    note(`The game kept in this tab could not be brought back (${why}); a new game begins.`);
}

// A kept game that fails while it is brought back: a new game begins in its place.
function drop(why) {
    restoring = null;
    gameBox.remove();
    forget(why);
    start();
}

function newGame() {
    if (view.state !== 'over') return;
    over.hidden = true;
    log.appendChild(document.createElement('hr'));
    field.hidden = false;
    pad.hidden = false;
    field.focus();
    start();
}

newGameButton.addEventListener('click', newGame);
field.focus();

// The game in progress comes back where the tab comes back to it: a reload, Back or
// Forward, or a tab the browser discarded. A new visit starts at the title menu.
const navigation = performance.getEntriesByType?.('navigation')?.[0]?.type;
const returning = navigation === 'reload' || navigation === 'back_forward' || document.wasDiscarded === true;
const keptText = stored(sessionStorage, KEPT);
let kept = null;
if (returning && keptText !== null) {
    try {
        kept = readKept(keptText, BUILD);
    } catch (e) {
        forget(e.message);
    }
} else {
    store(sessionStorage, KEPT, null);
}
start(kept);
