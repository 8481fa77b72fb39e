#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace qelt::finance {

// Columns of the account card list, in grid order.
enum class TColunaFicha { Codigo, Emissao, Cliente, Historico, Entrada, Saida };

// The list's search: the chosen column, the typed text and the period.
struct TFiltroFicha {
    TColunaFicha Coluna = TColunaFicha::Codigo;
    QString Texto;
    QDate Inicio, Fim;
    bool PorParte = false; // EMPRESA.PESQUISA_POR_PARTE
};

// One movement of a customer's account card. Money in centavos.
struct TLancamentoFicha {
    int Codigo = 0, Pessoa = 0, Empresa = 0;
    QDate Emissao;
    QString Historico, Documento;
    qint64 Entrada = 0, Saida = 0;
    int Plano = 0, Conta = 0, Forma = 0;
    bool Bloqueado = false;
    int Venda = 0;
    // debits go to the debit form, everything else to the credit form
    bool Debito() const { return Entrada <= 0 && Saida > 0; }
};

class TServicoFicha {
public:
    explicit TServicoFicha(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // The list's statement (customer's name as RAZAO) with its parameters.
    // A part of the customer's name reads the entries of the people of its rarest group.
    static QString SqlLista(data::TConnection& banco, const TFiltroFicha& f, int empresa,
                            QVariantMap& params);
    // Sum of credits minus debits dated before the period, of the company and the list's
    // search (the period aside).
    qint64 SaldoAnterior(const TFiltroFicha& f);

    // A new entry as the list opens it: today, company, the card's plan entry.
    TLancamentoFicha Novo();
    TLancamentoFicha Le(int codigo);

    static std::optional<core::TCampoFaltando> ValidaDebito(const TLancamentoFicha& l);
    static std::optional<core::TCampoFaltando> ValidaCredito(const TLancamentoFicha& l);
    // Refusals of the list's edit and delete commands ("" when allowed).
    static QString RecusaEdicao(const TLancamentoFicha& l);
    static QString RecusaExclusao(const TLancamentoFicha& l);

    // Saves the entry; a credit rewrites its cash row in the same transaction.
    int Grava(const TLancamentoFicha& l, bool credito);
    // Deletes the entry and the cash row written for it.
    void Exclui(int codigo);

private:
    core::TSessao sessao_;
};

} // namespace qelt::finance
