#pragma once
// Every prop and box model under "_Props/" and the new-prop stage's light "_Props/PropLigth".

namespace content::props {

void RegisterPropModels();

} // namespace content::props
