/*
 * Keeps the button's page and m_ToggleType in step by changing both in SetType, which a click
 * reaches through Flip.
 */
#include "screens/toggle.h"

namespace plummet {

GDToggleTools::GDToggleTools(ui::Panel& toggle) : m_Controller(toggle.GetController("c1")) {
  toggle.OnClick(this, [this] { Flip(); });
}

void GDToggleTools::SetType(bool open) {
  m_ToggleType = open ? ToggleType::Open : ToggleType::Close;
  m_Controller->Select(open ? "open" : "close");
}

void GDToggleTools::Flip() {
  // Any state but Close turns to Close; the callback then gets the new state.
  SetType(m_ToggleType == ToggleType::Close);
  if (m_Callback) m_Callback(m_ToggleType);
}

}  // namespace plummet
