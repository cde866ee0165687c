#include "hostforapp/ErrorLine.h"

#include <algorithm>

namespace hostforapp {

std::shared_ptr<ErrorLine> ErrorLine::create(double width) {
    auto line = std::make_shared<ErrorLine>(Passkey{});
    auto& field = *line->_field;
    platform::TextFormat format;
    format.size = SIZE;
    format.color = 0xFFFFFF;
    field.setDefaultTextFormat(format);
    field.setBackground(true);
    field.setBackgroundColor(0xB00020);
    field.setSelectable(false);
    field.setBoxSize(width, HEIGHT);
    line->setMouseEnabled(false);
    line->setMouseChildren(false);
    line->addChild(line->_field);
    line->setVisible(false);
    return line;
}

void ErrorLine::show(const std::string& text) {
    std::string oneLine = text;
    std::replace_if(oneLine.begin(), oneLine.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    _field->setText(std::move(oneLine));
    // A long text takes a smaller size, down to a size still readable, so
    // that the end of it (the file, most often) shows too.
    platform::TextFormat format;
    for (double size = SIZE; size >= MIN_SIZE; --size) {
        format.size = size;
        _field->setTextFormat(format);
        if (_field->textWidth() <= _field->boxWidth() - 4) break;
    }
    setVisible(true);
}

} // namespace hostforapp
