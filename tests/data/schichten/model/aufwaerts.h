// An include that runs upward: the check must refuse it.
#include "ablauf/turnier_anlegen.h"
