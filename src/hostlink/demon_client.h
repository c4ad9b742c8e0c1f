#pragma once
// The client variant of the host link: registers with a running server at loading, asks it
// to find other clients, start programs, deliver documents and answer named values, loads its
// translation (from the server or from disk) and unregisters when it ends.

#include "hostlink/custom_demon.h"

namespace stavik {

class TkdbDemonClient : public TkdbCustomDemon {
  STAVIK_CLASS_INFO()

 public:
  explicit TkdbDemonClient(Component* owner = nullptr);
  // Unregisters unless the server said it is going down.
  ~TkdbDemonClient() override;

  std::string GetWindowClassName() const override;
  std::string GetWindowName() const override;
  std::unique_ptr<TEntity> FindByTitle(const std::string& title) override;
  std::unique_ptr<TEntity> FindByWindow(std::uint32_t window) override;
  // The started program's process id; with `wait`, its exit code once it has ended.
  int ExecuteProgram(const std::string& name, const std::string& parameters, int show,
                     bool wait) override;
  std::optional<std::vector<std::uint8_t>> GetDocument(const std::string& name) override;
  std::string MapName(const std::string& name) override;
  std::string FindPath(const std::string& name) override;
  std::string GetValue(const std::string& name) override;

  // Registers, loads and applies the translation, then the single-instance check. Throws
  // EDuxlo "Duxlo server application is not running" when it should register and no server
  // answers.
  void Loaded() override;

 private:
  // Sends `message` to the server; the reply (empty when none came).
  TDuxloMessageStream Ask(TDuxloMessageStream& message);
  std::string AskString(std::uint32_t code, const std::string& text);
  std::unique_ptr<TEntity> EntityFrom(TDuxloMessageStream& reply);
  void LoadTranslation();

  bool registered_ = false;
};

}  // namespace stavik
