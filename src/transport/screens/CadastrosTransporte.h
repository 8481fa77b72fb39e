#pragma once
#include "core/ContextoAplicacao.h"
#include "registers/screens/TelaCadastro.h"
#include "transport/CadastrosTransporte.h"

#include <QString>
#include <functional>
#include <vector>

class QPushButton;

namespace qelt::transport {

// A CT-e party (sender, recipient or service taker) of the signed-in company: the document
// is required and checked with the state registration, and kept as digits.
class TfrmParte : public registers::TTelaCadastro {
    Q_OBJECT
public:
    TfrmParte(core::TContextoAplicacao& contexto, TTipoParte tipo, const QString& forma,
              const QString& titulo, const QString& menu, QWidget* parent);
    TTipoParte Tipo() const { return tipo_; }

protected:
    bool Confere() override;

private:
    TTipoParte tipo_;
};

class TfrmRemetente : public TfrmParte {
    Q_OBJECT
public:
    explicit TfrmRemetente(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
};

class TfrmDestinatario : public TfrmParte {
    Q_OBJECT
public:
    explicit TfrmDestinatario(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
};

class TfrmTomador : public TfrmParte {
    Q_OBJECT
public:
    explicit TfrmTomador(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
};

// The trailers of the current tractor (qryVeiculos_Reboque): a new one takes its plate.
class TfrmReboques : public registers::TTelaCadastro {
    Q_OBJECT
public:
    explicit TfrmReboques(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    void Novo() override;
};

// The tractors (qryVeiculos_cavalo); "F7 | Reboques" opens the trailers of the current one.
class TfrmVeiculos : public registers::TTelaCadastro {
    Q_OBJECT
public:
    explicit TfrmVeiculos(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    QPushButton* btnReboques;
    void Reboques();
    void Editar() override;
    void Gravar() override;

protected:
    bool TeclaPropria(QObject* alvo, QKeyEvent* e) override;

private:
    QString placaEditada_; // the plate of the row being edited, as it was
};

// The four registers by the menu item that opens them; each stores its key first.
struct TTelaTransporte {
    QString Menu;
    std::function<QWidget*(core::TContextoAplicacao& contexto, QWidget* parent)> Cria;
};
const std::vector<TTelaTransporte>& TelasTransporte();

} // namespace qelt::transport
