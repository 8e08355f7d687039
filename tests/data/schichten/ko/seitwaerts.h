// An include between the siblings ko and kotb: the check must refuse it.
#include "kotb/kotb_besetzen.h"
