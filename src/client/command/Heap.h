#pragma once

namespace Draveth::Client {

/// Has `malloc` keep what it once took, and take the first of it in huge pages. Faulting in small pages one by one
/// costs a short-lived process a sixth of its time. This concerns the whole process, so it is for `main` to call.
void PrepareHeap();

}  // namespace Draveth::Client
