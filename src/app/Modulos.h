#pragma once
#include "core/ContextoAplicacao.h"

#include <QStringList>
#include <memory>
#include <vector>

class QObject;

namespace qelt::core {
class TDados;
class TTelasDadosInstaladas;
} // namespace qelt::core

namespace qelt::app {

// The service-tier configurations of the context's components: NF-e, SAT and boleto from
// the company's settings rows, the PIX recipient from the company row.
core::TFabricasComponentes FabricasComponentes();
// What the lower areas reach through a registry, given by each table's owner: the spreadsheet
// import's rules (products, people, receivables), the accountant's e-mail writer and the
// marks of quotes and service orders taken into a sale or an NF-e, and the point of sale's finish
// of a sale whose NFC-e was issued.
void RegistraServicosDosDonos();

// The data modules of the run, created once in the fixed order and released in the
// reverse order. When TDados cannot give a usable database (vFechaPrograma) no other
// module is created.
class TModulos {
public:
    // DadosPrimeiro: TDados alone until CriaDemais (the program's start: the sign-in needs
    // no other module, and the rest are made while its password is checked).
    enum class TCriacao { Todos, DadosPrimeiro };
    explicit TModulos(TCriacao criacao = TCriacao::Todos);
    ~TModulos();
    TModulos(const TModulos&) = delete;
    TModulos& operator=(const TModulos&) = delete;

    core::TDados& Dados() const { return *dados_; }
    bool Encerrar() const;
    // The modules after TDados, once (nothing when TDados gave no usable database).
    void CriaDemais();
    // Class names in creation order (TDados first).
    const QStringList& Ordem() const { return ordem_; }

private:
    // the data module's windows, before it and after it
    std::unique_ptr<core::TTelasDadosInstaladas> telas_;
    std::unique_ptr<core::TDados> dados_;
    std::vector<std::unique_ptr<QObject>> outros_;
    QStringList ordem_;
};

} // namespace qelt::app
