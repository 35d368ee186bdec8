// The bridge between a page and the program, run in the browser's own script
// world in every page (out of the page's own scripts' reach). The build
// makes it part of the program; before it runs, @FLAGS@ is replaced by the
// host flags, @KEY@ by the key that marks its messages on the console, and
// @FIRST@ by the program's writes for the document's first paint (null for
// none).
(function () {
  'use strict';
  if (typeof tessalyPage !== 'undefined') return;
  var bound = [];
  var appliedGen = 0;
  var hostSheet = null;
  var pendingClick = null;
  // This document's own name, so that the program can tell what it has
  // heard from this document from what it heard from the one before.
  var doc = String(Date.now()) + '-' + String(Math.random()).slice(2);
  // The learner's changes to the page's fields, counted; by element id and
  // name, the number of the last change to each.
  var changes = 0;
  var changedAt = {};

  // Messages reach the program through the console of this script world,
  // marked with a key that only this world knows.
  function send(msg) {
    msg.gen = appliedGen;
    msg.doc = doc;
    msg.seq = changes;
    console.log('@KEY@' + JSON.stringify(msg));
  }
  function noteChange(target) {
    if (!target || target.nodeType !== 1) return;
    var id = target.getAttribute('id');
    var name = target.getAttribute('name');
    if (!id && !name) return;
    changes++;
    if (id) changedAt[id] = changes;
    if (name) changedAt[name] = changes;
  }

  function applyHostFlags(flags) {
    // No scroll bars for the document: only its own overflow is hidden, so
    // scrolling areas inside the page keep theirs.
    var css = (flags & 0x08) ? 'html { overflow: hidden !important; }' : '';
    try {
      if (!hostSheet) {
        hostSheet = new CSSStyleSheet();
        document.adoptedStyleSheets = document.adoptedStyleSheets.concat([hostSheet]);
      }
      hostSheet.replaceSync(css);
    } catch (e) {}
  }

  // The legacy browser also found elements by name.
  function element(id) {
    return document.getElementById(id) || document.getElementsByName(id)[0] || null;
  }
  function radios(name) {
    return Array.prototype.filter.call(document.getElementsByName(name),
                                       function (e) { return e.type === 'radio'; });
  }
  function read(field) {
    if (field.kind === 'radio') {
      var group = radios(field.id);
      if (!group.length) return null;
      for (var i = 0; i < group.length; i++) if (group[i].checked) return String(i);
      return '-1';
    }
    var el = element(field.id);
    if (!el) return null;
    if (field.kind === 'checked') return el.checked ? '1' : '0';
    if (field.kind === 'text') return el.innerText;
    if (field.kind === 'html') return el.innerHTML;
    return ('value' in el) ? String(el.value) : (el.getAttribute('value') || '');
  }
  function write(w) {
    if (w.kind === 'radio') {
      var group = radios(w.id);
      var index = parseInt(w.value, 10);
      for (var i = 0; i < group.length; i++) group[i].checked = (i === index);
      return;
    }
    var el = element(w.id);
    if (!el) return;
    if (w.kind === 'checked') el.checked = (parseInt(w.value, 10) || 0) !== 0;
    else if (w.kind === 'text') el.innerText = w.value;
    else if (w.kind === 'html') el.innerHTML = w.value;
    else if ('value' in el) el.value = w.value;
    else el.setAttribute('value', w.value);
  }
  function snapshot() {
    var out = {};
    bound.forEach(function (field) {
      var v = read(field);
      if (v !== null) out[field.kind + ':' + field.id] = v;
    });
    return out;
  }
  function pathOf(node) {
    var path = [];
    for (var el = node; el && el.nodeType === 1; el = el.parentElement) {
      path.push({ id: el.getAttribute('id') || '', cls: el.getAttribute('class') || '' });
    }
    return path;
  }

  // A click is reported after the page's own handlers ran (they may fill
  // fields), also when one of them stopped it from bubbling.
  function reportClick(e) {
    if (pendingClick !== e) return;
    pendingClick = null;
    send({ type: 'click', path: pathOf(e.target), fields: snapshot() });
  }
  document.addEventListener('click', function (e) {
    pendingClick = e;
    setTimeout(function () { reportClick(e); }, 0);
  }, true);
  window.addEventListener('click', reportClick, false);
  // A text field's change event comes when it loses the focus, often on a
  // click in another pane whose handler writes this field: what it commits
  // was counted already when it was typed, and counting it again would make
  // the page keep the typed text against that write.
  var typed = new WeakMap();
  function changedSinceTyped(target) {
    return !typed.has(target) || typed.get(target) !== target.value;
  }
  document.addEventListener('change', function (e) {
    if (changedSinceTyped(e.target)) noteChange(e.target);
    send({ type: 'change', path: pathOf(e.target), fields: snapshot() });
  }, true);
  document.addEventListener('input', function (e) {
    noteChange(e.target);
    var t = e.target;
    if (t && t.nodeType === 1 && t.type !== 'checkbox' && t.type !== 'radio') {
      typed.set(t, t.value);
    }
    send({ type: 'fields', fields: snapshot() });
  }, true);

  // A learner's change the program had not heard of when it wrote is newer
  // than the program's value: the page keeps it and reports it again.
  function newerHere(w, cmd) {
    var at = changedAt[w.id];
    if (!at || w.kind === 'text' || w.kind === 'html') return false;
    return cmd.doc !== doc || at > cmd.seen;
  }

  window.tessalyPage = {
    // The name the program hears this document by (tests make writes as
    // the program would have sent them).
    doc: doc,
    apply: function (cmd) {
      if (cmd.bound) bound = cmd.bound;
      var kept = false;
      (cmd.writes || []).forEach(function (w) {
        if (newerHere(w, cmd)) kept = true; else write(w);
      });
      if (cmd.flags !== undefined) applyHostFlags(cmd.flags);
      if (cmd.gen > appliedGen) appliedGen = cmd.gen;
      if (kept) send({ type: 'fields', fields: snapshot() });
    },
    // Tells the program once what the page shows now has been drawn: the
    // task after the next frame's callbacks runs once that frame is made,
    // one frame sooner than waiting for the frame after it.
    tellDrawn: function () {
      requestAnimationFrame(function () {
        setTimeout(function () { send({ type: 'drawn' }); }, 0);
      });
    }
  };

  applyHostFlags(@FLAGS@);

  // What the program had written for the document it loads goes in before
  // the document is first painted (only into that document: not into one
  // the page goes to by itself); the writes the program makes once the load
  // has ended confirm it.
  var first = @FIRST@;
  if (first && first.url === location.href) {
    var applyFirst = function () { window.tessalyPage.apply(first); };
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', applyFirst, true);
    } else {
      applyFirst();
    }
  }
})();
