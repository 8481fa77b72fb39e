#pragma once
#include "core/BuscaTrigramas.h"
#include "core/Sessao.h"
#include "platform/data/DataSet.h"
#include "platform/data/Query.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace qelt::registers {

extern const QString kFisica;   // "FÍSICA"
extern const QString kJuridica; // "JURÍDICA"

// What the people rules read of the current company row.
struct TEmpresaPessoa {
    int Codigo = 0;
    QString UF;
    QVariant IdCidade;
    QString Cidade;
    QString BloquearCpf;           // "S": a second person with the same CPF/CNPJ is refused
    bool PesquisaPorParte = false; // list searches match inside the text
    QDate Hoje;                    // the shop's day, a new person's registration date
};

// One address of a postal-code answer.
struct TEnderecoPessoa {
    QString TipoLogradouro, Logradouro, Bairro, Complemento, Municipio, UF;
};

// What the CNPJ service returned about a company.
struct TDadosCNPJ {
    QString razao, fantasia, logradouro, numero, bairro, municipio, uf, cep, email;
};

// The tax authority's taxpayer registry, asked after a CNPJ lookup for the state
// registration and the tax regime. Null answer: nothing known.
struct TRespostaIE {
    QString IE;
    QString Regime; // the registry's regime text ("NORMAL", ...)
};
class IConsultaIE {
public:
    virtual ~IConsultaIE() = default;
    virtual std::optional<TRespostaIE> ConsultaIE(const QString& documento, const QString& uf) = 0;
};

// The search of the people list: the text that replaces "/*where*/" in the list's base
// text and the value bound to :PESQUISA (invalid when the text is empty).
struct TPesquisaPessoas {
    QString Condicoes;
    QVariant Valor;
    // A search inside the text read through the starts of the text (PESSOA_TRIGRAMA); empty
    // Busca: the table alone.
    core::TBuscaNoTexto Busca;
};
// The nine searchable columns of the list, by index.
extern const char* const kColunasPessoas[9];
extern const QString kSqlListaPessoas; // "select * from PESSOA where CODIGO>0 /*where*/  "
// papel: 0 Clientes, 1 Funcionários, 2 Fornecedores, 3 Administradoras, 4 Parceiros, 5 Todos;
// situacao: 0 Ativos, 1 Inativos, 2 Todos; ordem " ASC" or " DESC".
TPesquisaPessoas MontaPesquisaPessoas(int idx, const QString& texto, bool porParte, int papel, int situacao,
                                      const QString& ordem);
// The same rows, found fast: a search inside the text reads its few people through the starts
// of the text, or walks a common text's people in the list's order; a shorter text, or a
// common one sorted down, walks the column's index until the first packet is full.
TPesquisaPessoas MontaPesquisaPessoas(data::TConnection& banco, int idx, const QString& texto, bool porParte,
                                      int papel, int situacao, const QString& ordem);
// The list's text (kSqlListaPessoas or one of its shape) with the search in place.
QString SqlPesquisaPessoas(const QString& modelo, const TPesquisaPessoas& p);
// Binds the search's values to a query made from SqlPesquisaPessoas.
void ParametrosPesquisaPessoas(data::TQuery& q, const TPesquisaPessoas& p);

// One entry of a person's contact log (PESSOA_CONTATO).
struct TContatoPessoa {
    int Codigo = 0;
    QDateTime DataHora;
    QDate DataRetorno;
    QString Titulo, Motivo;
    int Usuario = 0, Empresa = 0;
};

// Outcome of the save checks that ask or stop without raising.
struct TConferenciaPessoa {
    bool Seguir = true;
    QString Coluna;   // the field to focus; empty with Seguir false: the user said no
    QString Mensagem; // shown by the screen
};

// The rules of the people register and list over table PESSOA.
class TServicoPessoa {
public:
    explicit TServicoPessoa(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // Puts the shared people query back on its own text (the list may have left its search
    // in it) and opens the company's persons.
    static void AbrePessoasDaEmpresa(data::TQuery& p, int empresa);
    // The values every screen gives a new person before showing the register.
    static void PreencheNovaPessoa(data::TDataSet& p, const TEmpresaPessoa& empresa, int codigo);
    // The same for the list's role tab it was made from (0 customers, 1 employees, 2 suppliers,
    // 3 card administrators, 4 partners, any other: customers): that role, and not another.
    static void PreencheNovaPessoa(data::TDataSet& p, const TEmpresaPessoa& empresa, int codigo, int papel);
    // The default consumer the list creates in an empty table.
    static void PreencheConsumidorFinal(data::TDataSet& p, const TEmpresaPessoa& empresa, int codigo);

    // The save checks in their order. Questions go to confirma (true: go on); a refused
    // CPF/CNPJ and invalid documents raise their messages.
    TConferenciaPessoa Conferir(const data::TDataSet& p, const TEmpresaPessoa& empresa,
                                const std::function<bool(const QString&)>& confirma) const;
    // Posts the person and commits, in one transaction; a required column left empty
    // raises the dataset's standard message and leaves the row open.
    void Gravar(data::TDataSet& p) const;

    // The point of sale's quick register (columns RAZAO, FANTASIA, CEP, NUMERO, BAIRRO,
    // COMPLEMENTO, MUNICIPIO, UF, CODMUN, CELULAR1, ENDERECO): a new customer of the session's
    // company with the register's defaults for the rest, or those columns of person codigo.
    // Returns the person's code.
    int GravaRapida(bool novo, int codigo, QVariantMap colunas) const;
    // A supplier read from an invoice's issuer, a new person of the session's company
    // (columns RAZAO, FANTASIA, ENDERECO, NUMERO, BAIRRO, MUNICIPIO, CODMUN, UF, CEP, FONE1,
    // CNPJ, TIPO, IE), in the caller's transaction when one is open. Returns its code.
    int InsereFornecedor(QVariantMap colunas) const;
    // A customer read from an issued note's recipient, a new person of the session's company
    // (the columns of InsereFornecedor, and REGIME_TRIBUTARIO and ISENTO), in the caller's
    // transaction when one is open. Returns its code.
    int InsereClienteNota(QVariantMap colunas) const;
    // A customer's credit moved by valor (> 0 gives, < 0 takes), in the caller's transaction
    // when one is open; false when no person has that code.
    bool MovimentaCredito(int cliente, double valor) const;
    // A person without a state gets uf (a note made for it needs one), in the caller's
    // transaction when one is open; a state already there stays.
    void CompletaUF(int pessoa, const QString& uf) const;

    // The contact log of a person, newest first.
    std::vector<TContatoPessoa> Contatos(int pessoa) const;
    // A new entry stamped now with the session's user and company; returns its key.
    int RegistraContato(int pessoa, const QDate& retorno, const QString& titulo, const QString& motivo) const;

    // Another person (any company) with exactly this name / the same document; its name, or none.
    std::optional<QString> OutraComNome(const QString& nome, int codigo) const;
    std::optional<QString> OutraComDocumento(const QString& documento, int codigo) const;
    // The first person (lowest code, any company, other than exceto) whose CPF/CNPJ has these
    // digits, stored with or without its punctuation; none for a document without digits.
    std::optional<int> PessoaDoDocumento(const QString& documento, int exceto = 0) const;
    // The SQL test of a CNPJ column against the bound digits :DOC, whatever the stored form.
    static QString CondicaoDocumento(const QString& coluna);

    // The first address of a postal-code answer written into the row.
    void AplicaEndereco(data::TDataSet& p, const TEnderecoPessoa& e) const;
    // A CNPJ answer written into the row.
    void AplicaCNPJ(data::TDataSet& p, const TDadosCNPJ& d) const;
    // The registry's answer, when the row is being inserted or edited.
    static void AplicaIE(data::TDataSet& p, const TRespostaIE& r);

    // The maintenance run over the active persons but code 1: each one's address rewritten
    // from its postal code and committed at once. Stops at the first failure (raised
    // again) keeping what was committed; alterados counts the rewritten persons.
    using TConsultaCEP = std::function<std::vector<TEnderecoPessoa>(const QString& cep)>;
    void AtualizaCEPs(const TConsultaCEP& consulta, const std::function<void(const QString&)>& progresso,
                      int& alterados) const;

private:
    // The person under the next code with the columns given over the register's defaults.
    int insereDaNota(QVariantMap colunas) const;
    core::TSessao sessao_;
};

} // namespace qelt::registers
