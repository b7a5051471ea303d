// The on-screen keyboard: centred rows of keys on a wooden panel. It only reports presses; sounds
// and the typed text are its owner's. Each update of a chain builds all the keys anew.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "games/spelling/fallingwords/DoraViraDepot.h"
#include "games/spelling/fallingwords/KeyNode.h"

namespace zavedorovu::doravira {

class KeyboardNode : public Node {
public:
    void init();
    void releaseKeys();

    // The first key of each symbol.
    std::map<std::string, KeyNode*> KeyNodes;
    Chain<SymbolRows> SymbolLayout{DoraViraDepot::defaultSymbolLayout()};
    Chain<SymbolSet> EnabledSymbols{DoraViraDepot::defaultEnabledSymbolSet()};
    std::function<void(KeyboardNode&, std::string symbol)> OnKeyPressed;

private:
    void clearInternals();
    void refreshChildNodes();
    void addKey(const std::string& symbol, Vec2 corner);
};

}  // namespace zavedorovu::doravira
