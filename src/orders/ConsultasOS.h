#pragma once
#include "orders/OrdemServico.h"

namespace qelt::orders {

// The choices the order entries offer: products of a kind, customers, attendants,
// technicians, a product's grade rows, fabric types; and the company settings they follow.
class TConsultasOS {
public:
    explicit TConsultasOS(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Active products whose SERVICO is `servico` ("S" or "N"); every product when empty.
    std::vector<TLinhaOS> Produtos(const QString& servico) const;
    // Active customers whose name (from the start, or anywhere with `parte`) or document
    // starts with the text.
    std::vector<TLinhaOS> Clientes(const QString& texto, bool parte) const;
    // Customers and suppliers of a uniform order: RAZAO is "company | trade name".
    std::vector<TLinhaOS> ClientesFornecedores() const;
    std::vector<TLinhaOS> Atendentes() const;
    std::vector<TLinhaOS> Tecnicos() const;
    bool UsaGrade(int produto) const;
    std::vector<TLinhaOS> Grades(int produto) const;
    std::vector<TLinhaOS> TiposTecido() const;

    struct TConfig {
        bool PesquisaPorParte = false;
        bool LojaRoupa = false;
        QString Atividade; // EMPRESA.AUTOPECAS
        QString Fantasia;
    };
    TConfig Config() const;

private:
    std::vector<TLinhaOS> linhas(const QString& sql, const QVariantMap& p = {}) const;
    core::TSessao sessao_;
};

} // namespace qelt::orders
