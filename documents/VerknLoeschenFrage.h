#pragma once

namespace documents {

// The question before a link is deleted; true when the user answered Yes.
bool VerknLoeschenBestaetigt();

}  // namespace documents
