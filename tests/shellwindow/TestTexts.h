#pragma once

namespace lexo::shell::window::test {

// Loads the German interface texts from the resource sources into the shared lists.
void loadTextsFromSources();

} // namespace lexo::shell::window::test
