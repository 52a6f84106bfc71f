/*
 * Registers the id records and the component base with their content fields.
 */
#include "foundation/save/saved_values.h"

RECORD(IdHolder, FIELDS(ID));
RECORD(NCIdHolder);
RECORD(SQLIdHolder, FIELDS(IsSystemData, GroupID));
COMPONENT_BASE(MonoBehaviourWithID, FIELDS(ID));
