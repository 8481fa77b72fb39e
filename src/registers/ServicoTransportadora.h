#pragma once
#include "core/Sessao.h"
#include "platform/data/DataSet.h"

#include <QVector>
#include <optional>

namespace qelt::registers {

// A city of the register's city choice.
struct TCidadeTransp {
    int Codigo = 0;
    QString Descricao;
    QString UF;
};

// The rules of the carrier register.
class TServicoTransportadora {
public:
    explicit TServicoTransportadora(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // The first required column left empty, in the screen's order; a wrong CPF, CNPJ or
    // state registration raises its message. The all-zero documents stand for none.
    static std::optional<core::TCampoFaltando> Conferir(const data::TDataSet& transp);
    // Posts the carrier row and commits it, in one transaction.
    void Gravar(data::TDataSet& transp);
    // Every city, by name.
    QVector<TCidadeTransp> Cidades() const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::registers
