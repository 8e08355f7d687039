// exchange sits above ko: allowed.
#include "ko/ko_texte.h"
#include "model/turnier.h"
