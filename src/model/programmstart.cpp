#include "model/programmstart.h"

#include "model/proto.h"

void programmstart() { proto_loeschen(); }
