#pragma once
#include <functional>
#include <map>
#include <string>

namespace engine {

// What a story sequencer needs of a module's logic: the operations it finds
// by name ("label" + a label name, "beforeLabel" + a label name), kept in an
// explicit table that the logic fills, and `endMODULE`, called once the
// step of the story's last label ends.
class StoryLogic {
public:
    using Hook = std::function<void()>;

    virtual ~StoryLogic() = default;

    // The operation of that name, or null.
    const Hook* findHook(const std::string& name) const;
    // Called after the last label's step; a logic whose story never gets
    // there need not offer it (the call is then traced).
    virtual void endMODULE();

protected:
    // Offers an operation under its name ("labelATTENTE_01", "label_13"...).
    void addHook(std::string name, Hook hook);

private:
    std::map<std::string, Hook, std::less<>> _hooks;
};

} // namespace engine
