#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QString>
#include <optional>

namespace qelt::pos {

// The columns of a person the delivery counter's short form edits.
struct TPessoaRapida {
    int Codigo = 0;
    bool Novo = true;
    QString Razao, Fantasia, Cep, Numero, Bairro, Complemento, Municipio, Uf, Celular, Endereco;
    int Codmun = 0;
};

// One address from the postal-code service, as the form fills it in.
struct TEnderecoRapido {
    QString TipoLogradouro, Logradouro, Bairro, Complemento, Municipio, Uf;
    int Ibge = 0;
};

// The quick customer register: a new person with the counter's defaults, or a known one
// to correct; one PESSOA row written and committed per save.
class TServicoCadastroRapido {
public:
    explicit TServicoCadastroRapido(core::TSessao sessao);

    // The person of that code, or a new one with the company's state and city and the
    // next free code.
    TPessoaRapida Abre(int codigo) const;
    // Another person of the same name (its own row excluded).
    bool NomeDuplicado(const QString& razao, int codigo) const;
    // The first required column left empty: its column and message, in the form's order.
    static std::optional<core::TCampoFaltando> Faltando(const TPessoaRapida& p);
    // An address found by CEP into the person; the city code is the local city table's
    // (0 when it does not hold that city and state).
    void PreencheEndereco(TPessoaRapida& p, const TEnderecoRapido& e) const;
    // Stores the person; a new one takes a fresh code at the moment it is written.
    // Returns the code stored.
    int Grava(const TPessoaRapida& p);

private:
    core::TSessao sessao_;
};

} // namespace qelt::pos
