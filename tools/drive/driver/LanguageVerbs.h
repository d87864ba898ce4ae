#pragma once

namespace moonvale {

class Driver;

/// Makes `legible` also refuse English on a screen that is meant to be in another language.
void AddLanguageVerbs(Driver& driver);

}  // namespace moonvale
