#pragma once

#include "SqlTokenizer.h"
#include "SqlTranslator.h"

namespace lexo::jet {

// CREATE TABLE, CREATE [UNIQUE] INDEX, ALTER TABLE and DROP in Jet's dialect, the stream standing
// on the first keyword.
Translation translateJetDdl(TokenStream& ts);

} // namespace lexo::jet
