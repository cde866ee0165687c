/*
 * Detaches a text bloc through its parent; an unattached bloc is left alone.
 */
#include "engine/text/TextBloc.h"

namespace engine {

void TextBloc::destroy() {
    if (auto p = parent()) p->removeChild(self<TextBloc>());
}

} // namespace engine
