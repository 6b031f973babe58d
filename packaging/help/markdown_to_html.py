#!/usr/bin/env python3
"""Turns a user guide written in Markdown into one self-contained HTML page.

Only the part of Markdown the guides use is understood: headings (#), paragraphs,
lists ("- " and "1. ") whose items continue on indented lines, `code`, **strong**
and *emphasis*. Everything else is text, escaped for HTML.

Usage: markdown_to_html.py GUIDE.md LANGUAGE OUTPUT.html
"""

import html
import re
import sys

HEADING = re.compile(r"^(#{1,6})\s+(.*)$")
BULLET = re.compile(r"^[-*]\s+(.*)$")
NUMBERED = re.compile(r"^\d+\.\s+(.*)$")
CODE = re.compile(r"`([^`]+)`")
STRONG = re.compile(r"\*\*(.+?)\*\*", re.S)
EMPHASIS = re.compile(r"\*(\S(?:.*?\S)?)\*", re.S)
# A line break between two Chinese characters (or their punctuation) is no space:
# a browser would show one between them.
CJK = "\u3000-\u303f\u3400-\u9fff\uff00-\uffef"
CJK_BREAK = re.compile(rf"(?<=[{CJK}])\n(?=[{CJK}])")

STYLE = """body { max-width: 46em; margin: 2em auto; padding: 0 1em; line-height: 1.55;
       font-family: sans-serif; color: #1d1d1d; }
code { font-family: monospace; background: #f0f0f0; padding: 0 0.2em; }
h1, h2, h3 { line-height: 1.25; }
li { margin: 0.3em 0; }"""


def inline(text):
    """The HTML of a paragraph's text: code spans first, so nothing inside them is markup."""
    text = CJK_BREAK.sub("", text)
    pieces = []
    last = 0
    for match in CODE.finditer(text):
        pieces.append(markup(text[last:match.start()]))
        pieces.append("<code>" + html.escape(match.group(1).replace("\n", " "), quote=False) + "</code>")
        last = match.end()
    pieces.append(markup(text[last:]))
    return "".join(pieces)


def markup(text):
    text = html.escape(text, quote=False)
    text = STRONG.sub(r"<strong>\1</strong>", text)
    return EMPHASIS.sub(r"<em>\1</em>", text)


def blocks(lines):
    """Yields (kind, content): ("h", (level, text)), ("p", text), ("ul"/"ol", [item texts])."""
    i = 0
    while i < len(lines):
        line = lines[i].rstrip()
        if not line.strip():
            i += 1
            continue
        heading = HEADING.match(line)
        if heading:
            yield "h", (len(heading.group(1)), heading.group(2).strip())
            i += 1
            continue
        marker = BULLET if BULLET.match(line) else NUMBERED if NUMBERED.match(line) else None
        if marker:
            items = []
            while i < len(lines) and lines[i].strip():
                item = marker.match(lines[i].rstrip())
                if item:
                    items.append(item.group(1))
                else:
                    items[-1] += "\n" + lines[i].strip()
                i += 1
            yield ("ul" if marker is BULLET else "ol"), items
            continue
        paragraph = []
        while (i < len(lines) and lines[i].strip() and not HEADING.match(lines[i])
               and not BULLET.match(lines[i]) and not NUMBERED.match(lines[i])):
            paragraph.append(lines[i].strip())
            i += 1
        yield "p", "\n".join(paragraph)


def to_html(markdown, language):
    body = []
    title = ""
    for kind, content in blocks(markdown.splitlines()):
        if kind == "h":
            level, text = content
            title = title or text
            body.append(f"<h{level}>{inline(text)}</h{level}>")
        elif kind == "p":
            body.append(f"<p>{inline(content)}</p>")
        else:
            items = "\n".join(f"<li>{inline(item)}</li>" for item in content)
            body.append(f"<{kind}>\n{items}\n</{kind}>")
    return (f'<!DOCTYPE html>\n<html lang="{language}">\n<head>\n<meta charset="utf-8">\n'
            f"<title>{html.escape(title, quote=False)}</title>\n<style>\n{STYLE}\n</style>\n</head>\n"
            "<body>\n" + "\n".join(body) + "\n</body>\n</html>\n")


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: markdown_to_html.py GUIDE.md LANGUAGE OUTPUT.html")
    source, language, output = sys.argv[1:]
    with open(source, encoding="utf-8") as f:
        page = to_html(f.read(), language)
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
