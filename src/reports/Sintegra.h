#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QStringList>
#include <functional>

// The Sintegra file of a period for the signed-in company: the records' queries, the
// formatter called once per row, and the file written only when every line was made.
namespace qelt::reports {

struct TPedidoSintegra {
    QDate Inicio, Fim;
    QString IE;       // as the screen shows it: the company's, or "ISENTO"
    int Convenio = 3; // codes of the header's three lists
    int Natureza = 3;
    QString Finalidade = QStringLiteral("1");
    bool Inventario = false;
    QDate DataInventario;
    QString Arquivo; // full path of the file; its folder is created when missing
};

struct TResultadoSintegra {
    QStringList Linhas;
    QString Arquivo;
    QStringList Mensagens; // what the period has and the file leaves out, each named
};

// The date refusals of the screen, in their order; an empty text when the period passes.
// `campo` tells which box takes the focus: 1 the start date, 2 the end date.
QString ConfereDatasSintegra(const QDate& inicio, const QDate& fim, const QDate& hoje, int* campo = nullptr);

// "<pasta>/Sintegra/<mmyyyy>.txt".
QString ArquivoSintegra(const QString& pastaPrograma, const QDate& inicio);

class TGeradorSintegra {
public:
    explicit TGeradorSintegra(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Each line reaches `linha` as it is made. Any failure raises and writes no file (an
    // earlier one stays); on success the file is replaced in one step.
    TResultadoSintegra Gera(const TPedidoSintegra& pedido,
                            const std::function<void(const QString&)>& linha = {});

    // The company's CNPJ, IE and UF as the header shows them.
    QVariantMap Empresa() const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::reports
