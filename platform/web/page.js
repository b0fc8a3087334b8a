// The page's side of the forms layer: what is quicker or only possible in the
// page's own script. The C++ side reaches it as Module.page.
Module['page'] = (function () {
  'use strict';
  const page = {};

  // Listeners, by the number the C++ side knows them by.
  const listeners = new Map();
  page.listen = function (target, type, id, capture) {
    const handler = function (event) { Module['_formsEvent'](id, Emval.toHandle(event)); };
    listeners.set(id, { target: target, type: type, handler: handler, capture: !!capture });
    target.addEventListener(type, handler, !!capture);
  };
  page.unlisten = function (id) {
    const l = listeners.get(id);
    if (!l) return;
    l.target.removeEventListener(l.type, l.handler, l.capture);
    listeners.delete(id);
  };

  page.element = function (tag, className, parent) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (parent) parent.appendChild(e);
    return e;
  };

  let counter = 0;
  page.newId = function (prefix) { counter += 1; return prefix + '-' + counter; };

  page.place = function (e, left, top, width, height) {
    const s = e.style;
    s.left = left + 'px';
    s.top = top + 'px';
    if (width >= 0) s.width = width + 'px';
    if (height >= 0) s.height = height + 'px';
  };

  // A caption's extent in its font now: its width on one line (width < 0),
  // or its height wrapped at that width; 0 high when it is empty.
  page.textExtent = function (e, width) {
    const s = e.style;
    const was = [s.width, s.height, s.whiteSpace];
    s.width = width < 0 ? 'auto' : width + 'px';
    s.height = 'auto';
    if (width < 0 && e.classList.contains('wraps')) s.whiteSpace = 'pre';  // on one line, however narrow its window
    const r = e.getBoundingClientRect();
    [s.width, s.height, s.whiteSpace] = was;
    if (width < 0) return Math.ceil(r.width);
    return e.textContent === '' ? 0 : Math.ceil(r.height);
  };

  // The width a vertical scroll bar takes from what it scrolls: none where
  // bars float over the content.
  let barWidth = -1;
  page.scrollBarWidth = function () {
    if (barWidth < 0) {
      const probe = page.element('div', '', document.body);
      probe.style.cssText = 'position:absolute;visibility:hidden;width:100px;height:100px;overflow:scroll';
      barWidth = probe.offsetWidth - probe.clientWidth;
      probe.remove();
    }
    return barWidth;
  };

  page.viewport = function () {
    const d = document.documentElement;
    return [d.clientWidth, d.clientHeight];
  };

  // Text widths in a font, measured once per font and text.
  const canvas = document.createElement('canvas');
  const context = canvas.getContext('2d');
  page.textWidth = function (font, text) {
    context.font = font;
    return context.measureText(text).width;
  };
  page.fontOf = function (e, bold) {
    const s = getComputedStyle(e);
    return s.fontStyle + ' ' + (bold ? 'bold' : s.fontWeight) + ' ' + s.fontSize + ' ' + s.fontFamily;
  };

  // The lines of a textarea as it shows them. The browser tells no textarea's
  // lines, so each paragraph is laid out in a hidden copy of the same font,
  // width and wrapping, and its lines are read from where its characters fall.
  // A paragraph of printable ASCII that fits even in the widest such glyphs is
  // one line without being laid out. The last line, when empty, is not counted.
  let mirror = null;
  let widestFor = { font: '', widest: 0 };
  function Widest(font) {
    if (widestFor.font !== font) {
      let widest = 0;
      for (let c = 32; c < 127; c++) widest = Math.max(widest, page.textWidth(font, String.fromCharCode(c)));
      widestFor = { font: font, widest: widest };
    }
    return widestFor.widest;
  }
  function PrintableAscii(text) {
    for (let i = 0; i < text.length; i++) {
      const c = text.charCodeAt(i);
      if (c < 32 || c > 126) return false;
    }
    return true;
  }
  function Top(range, node, i) {
    range.setStart(node, i);
    range.setEnd(node, i + 1);
    const rects = range.getClientRects();
    return rects.length ? rects[rects.length - 1].top : -Infinity;
  }
  // The wrapped lines of one paragraph laid out in the mirror, up to `most`
  // of them (all of them when most < 0). Only as much of a long paragraph is
  // laid out as can make that many lines, more as it turns out to be needed:
  // the time a line too long takes does not grow with its length.
  function Wrapped(paragraph, lines, most, perLine) {
    let end = most < 0 ? paragraph.length : Math.min(paragraph.length, (most + 1) * perLine + 1);
    for (;;) {
      const part = paragraph.slice(0, end);
      const found = [];
      mirror.textContent = part;
      const node = mirror.firstChild;
      const range = document.createRange();
      let start = 0;
      while (start < part.length && (most < 0 || found.length <= most)) {
        const top = Top(range, node, start);
        // The first character below this line's top starts the next line.
        let low = start + 1, high = part.length;
        while (low < high) {
          const middle = (low + high) >> 1;
          if (Top(range, node, middle) > top + 1) high = middle; else low = middle + 1;
        }
        found.push(part.slice(start, low));
        start = low;
      }
      if (end === paragraph.length || found.length > most) {
        for (const line of found) lines.push(line);
        return;
      }
      end = Math.min(paragraph.length, end * 2);  // characters narrower than any digit: read on
    }
  }
  // How a textarea wraps, read once: its width and font change only when its
  // form lays it out again, which forgets it (page.memoPlaced). Reading them
  // would lay the page out again after each change of the text.
  const wrapping = new WeakMap();
  page.memoPlaced = function (area) { wrapping.delete(area); };
  function WrappingOf(area) {
    let known = wrapping.get(area);
    if (!known) {
      const style = getComputedStyle(area);
      const font = page.fontOf(area);
      known = {
        width: area.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
        font: font, widest: Widest(font), style: style,
      };
      // The most characters of a whole number a line can hold: the narrowest
      // of the characters numbers are written with sets it.
      let narrowest = Infinity;
      for (const c of ' +-$xX0123456789abcdefABCDEF') narrowest = Math.min(narrowest, page.textWidth(font, c));
      known.perLine = narrowest > 0 ? Math.floor(known.width / narrowest) + 1 : 1;
      if (known.width > 0) wrapping.set(area, known);
    }
    return known;
  }
  // The lines of a textarea as shown; with most >= 0, reading stops once
  // there are more than that many (and `count` is then most + 1).
  page.memoLines = function (area, most) {
    if (typeof most !== 'number') most = -1;
    const text = area.value;
    const paragraphs = most >= 0 ? text.split('\n', most + 2) : text.split('\n');
    const whole = most < 0 || paragraphs.length < most + 2;
    if (whole && paragraphs[paragraphs.length - 1] === '') paragraphs.pop();
    const lines = [];
    if (paragraphs.length === 0) return { count: 0, text: '' };
    const known = WrappingOf(area);
    const width = known.width, font = known.font, widest = known.widest, style = known.style;
    let laidOut = false;
    for (const paragraph of paragraphs) {
      if (most >= 0 && lines.length > most) break;
      if (width <= 0 || (PrintableAscii(paragraph) && (paragraph.length + 1) * widest <= width)) {
        lines.push(paragraph);
        continue;
      }
      if (!laidOut) {
        if (!mirror) {
          mirror = page.element('div', 'mirror', document.body);
          mirror.setAttribute('aria-hidden', 'true');
        }
        mirror.style.font = font;
        mirror.style.width = width + 'px';
        mirror.style.letterSpacing = style.letterSpacing;
        mirror.style.lineHeight = style.lineHeight;
        mirror.style.overflowWrap = style.overflowWrap;
        mirror.style.wordBreak = style.wordBreak;
        laidOut = true;
      }
      if (paragraph === '') lines.push(''); else Wrapped(paragraph, lines, most < 0 ? -1 : most - lines.length, known.perLine);
    }
    if (laidOut) mirror.textContent = '';
    if (most >= 0 && lines.length > most) lines.length = most + 1;
    return { count: lines.length, text: lines.join('\n') };
  };

  // What the textarea itself holds in height, in lines: for a check of the count.
  page.shownLines = function (area) {
    const style = getComputedStyle(area);
    const lineHeight = parseFloat(style.lineHeight);
    const height = area.style.height;
    area.style.height = '0px';  // its content's height, not its own
    const content = area.scrollHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    area.style.height = height;
    return Math.round(content / lineHeight);
  };

  const utf16 = new TextDecoder('utf-16le');
  page.fromUtf16 = function (units) { return utf16.decode(units); };

  // Inserts text where the caret is, as typing it does (undo keeps it).
  page.insertText = function (area, text) {
    area.focus();
    if (!document.execCommand('insertText', false, text)) {
      area.setRangeText(text, area.selectionStart, area.selectionEnd, 'end');
      area.dispatchEvent(new Event('input', { bubbles: true }));
    }
  };

  // Keys pressed where no form has the focus (the page itself, after a click
  // outside every window) are the main form's, as if it had the focus.
  page.keysAnywhere = function (root) {
    document.addEventListener('keydown', function (e) {
      const t = e.target;
      if (e.defaultPrevented || (t !== document.body && t !== document.documentElement && t !== document)) return;
      const copy = new KeyboardEvent('keydown', {
        key: e.key, code: e.code, repeat: e.repeat, ctrlKey: e.ctrlKey, shiftKey: e.shiftKey, altKey: e.altKey,
        metaKey: e.metaKey, bubbles: true, cancelable: true });
      root.dispatchEvent(copy);
      if (copy.defaultPrevented) e.preventDefault();
    });
  };

  // Whether e is a text field with text selected, which Ctrl+C then copies.
  page.hasSelectedText = function (e) {
    return (e.tagName === 'INPUT' || e.tagName === 'TEXTAREA') && e.selectionStart !== e.selectionEnd;
  };

  page.copy = function (text) {
    const active = document.activeElement;
    const holder = page.element('textarea', 'clipboard', document.body);
    holder.value = text;
    holder.select();
    let done = false;
    try { done = document.execCommand('copy'); } catch (e) { done = false; }
    holder.remove();
    if (active && active.focus) active.focus();
    return done;
  };

  // A button of a panel's title bar, for a finger or a mouse: named for a
  // screen reader, and out of the Tab chain (the keys have their own way).
  page.titleButton = function (bar, text, name) {
    const button = page.element('button', '', bar);
    button.type = 'button';
    button.tabIndex = -1;
    button.textContent = text;
    button.title = name;
    button.setAttribute('aria-label', name);
    return button;
  };

  // The background's context menu, opened from a button of the title bar.
  page.menuButton = function (bar, target) {
    const button = page.titleButton(bar, '\u2630', 'Menu');
    button.setAttribute('aria-haspopup', 'menu');
    button.addEventListener('click', function () {
      const r = button.getBoundingClientRect();
      target.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true,
                                                          clientX: r.left, clientY: r.bottom }));
    });
  };

  // A panel moves with its title bar dragged, kept within the viewport.
  page.movable = function (bar, panel) {
    let from = null;
    bar.addEventListener('pointerdown', function (e) {
      if (e.button !== 0 || e.target.closest('button')) return;
      from = { x: e.clientX - panel.offsetLeft, y: e.clientY - panel.offsetTop };
      bar.setPointerCapture(e.pointerId);
    });
    bar.addEventListener('pointermove', function (e) {
      if (!from) return;
      const [w, h] = page.viewport();
      const left = Math.max(0, Math.min(e.clientX - from.x, w - 40));
      const top = Math.max(0, Math.min(e.clientY - from.y, h - 20));
      panel.style.left = left + 'px';
      panel.style.top = top + 'px';
    });
    bar.addEventListener('pointerup', function () {
      if (!from) return;
      from = null;
      panel.dispatchEvent(new CustomEvent('panelmoved'));
    });
  };

  // A page made smaller keeps every panel's title bar within it, where it
  // can be taken to move the panel.
  window.addEventListener('resize', function () {
    const [w, h] = page.viewport();
    document.querySelectorAll('.form').forEach(function (panel) {
      const left = Math.max(0, Math.min(panel.offsetLeft, w - 40));
      const top = Math.max(0, Math.min(panel.offsetTop, h - 30));
      if (left === panel.offsetLeft && top === panel.offsetTop) return;
      panel.style.left = left + 'px';
      panel.style.top = top + 'px';
      panel.dispatchEvent(new CustomEvent('panelmoved'));
    });
  });

  // The error box: a modal dialog with the stop sign and one OK button. The
  // rest of the page is inert while it is up; each error has a box of its own;
  // Ctrl+C copies the message whole; closing it gives the focus back.
  page.errorBox = function (title, text, note, full) {
    const before = document.activeElement;
    const box = page.element('dialog', 'error', document.body);
    const id = page.newId('error');
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-labelledby', id + '-title');
    box.setAttribute('aria-describedby', id + '-text');
    const bar = page.element('div', 'title', box);
    bar.id = id + '-title';
    bar.textContent = title;
    const body = page.element('div', 'body', box);
    const sign = page.element('div', 'stop', body);
    sign.setAttribute('aria-hidden', 'true');
    sign.textContent = '\u2715';
    const words = page.element('div', 'text', body);
    words.id = id + '-text';
    words.textContent = note ? text + '\n\n' + note : text;
    const row = page.element('div', 'buttons', box);
    const ok = page.element('button', '', row);
    ok.type = 'button';
    ok.textContent = 'OK';
    ok.addEventListener('click', function () { box.close(); });
    box.addEventListener('copy', function (e) {
      e.clipboardData.setData('text/plain', full);
      e.preventDefault();
    });
    box.addEventListener('keydown', function (e) {
      if (e.key === 'Tab') { e.preventDefault(); ok.focus(); }
    });
    box.addEventListener('close', function () {
      box.remove();
      if (before && before.focus && document.contains(before)) before.focus();
    });
    box.showModal();
    ok.focus();
    return box;
  };

  // The form is drawn and answers keys: for the tests and the benchmark.
  page.ready = function () {
    document.documentElement.setAttribute('data-ready', 'true');
    if (window.performance && performance.mark) performance.mark('forms-ready');
  };

  // Settings, in the page's local storage; a browser that keeps none (a
  // private window, storage turned off) reads the defaults.
  page.readSetting = function (key) {
    try { const v = window.localStorage.getItem(key); return v === null ? '' : v; } catch (e) { return ''; }
  };
  page.writeSetting = function (key, value) {
    try { window.localStorage.setItem(key, value); } catch (e) { /* lost, as a failed write is */ }
  };

  // A context menu of entries [caption, key shown] at the pointer; the entry
  // chosen is told to `target` as a 'menuchoice' event carrying its index.
  page.menu = function (x, y, entries, target) {
    const before = document.activeElement;
    const menu = page.element('div', 'menu', document.body);
    menu.setAttribute('role', 'menu');
    const items = [];
    // Removing the menu takes the focus from its entry, whose focus-out closes
    // it again: once closed, it stays closed.
    let closed = false;
    const close = function (refocus) {
      if (closed) return;
      closed = true;
      menu.remove();
      if (refocus && before && before.focus) before.focus();
    };
    entries.forEach(function (entry, index) {
      const item = page.element('div', 'item', menu);
      item.setAttribute('role', 'menuitem');
      item.tabIndex = -1;
      page.element('span', '', item).textContent = entry[0];
      const key = page.element('span', 'key', item);
      key.textContent = entry[1];
      item.setAttribute('aria-keyshortcuts', entry[1]);
      item.addEventListener('click', function () {
        close(true);
        target.dispatchEvent(new CustomEvent('menuchoice', { detail: index }));
      });
      items.push(item);
    });
    const [w, h] = page.viewport();
    menu.style.left = Math.max(0, Math.min(x, w - menu.offsetWidth)) + 'px';
    menu.style.top = Math.max(0, Math.min(y, h - menu.offsetHeight)) + 'px';
    menu.addEventListener('keydown', function (e) {
      const at = items.indexOf(document.activeElement);
      if (e.key === 'Escape' || e.key === 'Tab') close(true);
      else if (e.key === 'ArrowDown') items[(at + 1) % items.length].focus();
      else if (e.key === 'ArrowUp') items[(at + items.length - 1) % items.length].focus();
      else if (e.key === 'Enter' || e.key === ' ') { if (at >= 0) items[at].click(); }
      else return;
      e.preventDefault();
      e.stopPropagation();
    });
    menu.addEventListener('focusout', function (e) {
      if (!menu.contains(e.relatedTarget)) close(false);
    });
    items[0].focus();
  };

  // A grid's body made anew: rows of empty cells, each row known by an id
  // for the grid's active descendant.
  page.gridSize = function (body, rows, columns, gridId) {
    const fragment = document.createDocumentFragment();
    for (let r = 0; r < rows; r++) {
      const row = document.createElement('tr');
      row.setAttribute('role', 'row');
      row.setAttribute('aria-selected', 'false');
      row.id = gridId + '-row-' + r;
      for (let c = 0; c < columns; c++) {
        const cell = document.createElement('td');
        cell.setAttribute('role', 'gridcell');
        row.appendChild(cell);
      }
      fragment.appendChild(row);
    }
    body.textContent = '';
    body.appendChild(fragment);
  };

  // Columns from `from` on made `width` pixels wide, and every cell `thick`
  // pixels clear above and below; width 0 lets every column fit what it holds.
  // Scrolls a grid, and nothing around it, just enough to show a row or a
  // cell below the grid's title row (a row is not scrolled sideways).
  page.showInGrid = function (grid, e, sideways) {
    const g = grid.getBoundingClientRect();
    const r = e.getBoundingClientRect();
    const head = grid.querySelector('thead');
    const top = g.top + grid.clientTop + (head ? head.getBoundingClientRect().height : 0);
    const bottom = g.top + grid.clientTop + grid.clientHeight;
    let dy = r.bottom > bottom ? r.bottom - bottom : 0;
    if (r.top - dy < top) dy = r.top - top;
    grid.scrollTop += dy;
    if (!sideways) return;
    const left = g.left + grid.clientLeft;
    const right = left + grid.clientWidth;
    let dx = r.right > right ? r.right - right : 0;
    if (r.left - dx < left) dx = r.left - left;
    grid.scrollLeft += dx;
  };

  // A column's width as laid out, 0 past the last; the width a grid's cells
  // may take beside room for a vertical scroll bar, shown or not.
  page.gridColumnWidth = function (table, c) {
    const row = table.rows[0];
    return row && c < row.cells.length ? Math.round(row.cells[c].getBoundingClientRect().width) : 0;
  };
  page.gridViewWidth = function (e, besideBar) {
    const bar = e.offsetWidth - e.clientWidth - 2 * e.clientLeft;
    return e.clientWidth + bar - (besideBar ? page.scrollBarWidth() : 0);
  };

  // Its table's height, with the grid's frame (and a bar across, if it shows).
  page.gridContentHeight = function (e) {
    const table = e.querySelector('table');
    return table ? Math.ceil(table.getBoundingClientRect().height) + e.offsetHeight - e.clientHeight : 0;
  };
  page.gridRowHeight = function (e) {
    const table = e.querySelector('table');
    const row = table && table.tBodies[0] && table.tBodies[0].rows[0];
    return row ? Math.round(row.getBoundingClientRect().height) : 0;
  };

  page.gridColumns = function (table, from, width, thick) {
    let group = table.querySelector('colgroup');
    if (!group) group = table.insertBefore(document.createElement('colgroup'), table.firstChild);
    const columns = Math.max(table.tHead && table.tHead.rows.length ? table.tHead.rows[0].cells.length : 0,
                             table.tBodies[0].rows.length ? table.tBodies[0].rows[0].cells.length : 0);
    while (group.children.length < columns) group.appendChild(document.createElement('col'));
    for (let c = 0; c < group.children.length; c++) {
      group.children[c].style.width = width > 0 && c >= from ? width + 'px' : '';
    }
    table.style.setProperty('--clear', thick >= 0 ? thick + 'px' : '');
    table.classList.toggle('fitted', thick >= 0);
  };

  return page;
})();
