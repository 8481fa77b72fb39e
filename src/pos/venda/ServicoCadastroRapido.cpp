/*
 * Loads, checks and stores the short form of a person, passing one TPessoaRapida from step to
 * step. Abre fills it from PESSOA or with defaults taken from the company row, PreencheEndereco
 * overwrites its address, and Faltando and NomeDuplicado report problems without changing it.
 * Grava runs neither check itself, so the caller has to ask them first. The session is the only
 * state held between calls.
 */
#include "pos/venda/ServicoCadastroRapido.h"

#include "platform/data/Chaves.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "registers/pessoas/ServicoPessoa.h"

#include <QSqlError>
#include <QSqlQuery>

namespace qelt::pos {

namespace {

QSqlQuery consultaRapido(data::TConnection& banco, const QString& sql, const QVariantMap& params) {
    return data::ExecQuery(banco, sql, params);
}

} // namespace

TServicoCadastroRapido::TServicoCadastroRapido(core::TSessao sessao) : sessao_(std::move(sessao)) {}

TPessoaRapida TServicoCadastroRapido::Abre(int codigo) const {
    data::TConnection& banco = sessao_.Banco();
    TPessoaRapida p;
    QSqlQuery q = consultaRapido(banco,
                                 "SELECT RAZAO, FANTASIA, CEP, NUMERO, BAIRRO, COMPLEMENTO, MUNICIPIO, UF, "
                                 "CELULAR1, ENDERECO, CODMUN FROM PESSOA WHERE CODIGO = :C",
                                 {{"C", codigo}});
    // A code of 0 or less, or one with no row, falls through to the new-person path, where Novo
    // keeps its default of true.
    if (codigo > 0 && data::ProximaLinha(q)) {
        p.Codigo = codigo;
        p.Novo = false;
        p.Razao = q.value(0).toString();
        p.Fantasia = q.value(1).toString();
        p.Cep = q.value(2).toString();
        p.Numero = q.value(3).toString();
        p.Bairro = q.value(4).toString();
        p.Complemento = q.value(5).toString();
        p.Municipio = q.value(6).toString();
        p.Uf = q.value(7).toString();
        p.Celular = q.value(8).toString();
        p.Endereco = q.value(9).toString();
        p.Codmun = q.value(10).toInt();
        return p;
    }
    // From here on a new person also has a code above its default of 0, so Novo, not Codigo, tells
    // it from a stored one.
    p.Codigo = data::ProximaChave(banco, "GEN_PESSOA_ID", "PESSOA");
    QSqlQuery e = consultaRapido(banco, "SELECT UF, ID_CIDADE, CIDADE FROM EMPRESA WHERE CODIGO = :E",
                                 {{"E", sessao_.Empresa}});
    // Without a company row the state and city stay empty and Codmun stays 0.
    if (data::ProximaLinha(e)) {
        p.Uf = e.value(0).toString();
        p.Codmun = e.value(1).toInt();
        p.Municipio = e.value(2).toString();
    }
    return p;
}

bool TServicoCadastroRapido::NomeDuplicado(const QString& razao, int codigo) const {
    return !data::ExecScalar(sessao_.Banco(), "select codigo from pessoa where razao=:razao and codigo<>:cod",
                             {{"razao", razao}, {"cod", codigo}})
                .isNull();
}

std::optional<core::TCampoFaltando> TServicoCadastroRapido::Faltando(const TPessoaRapida& p) {
    // The array order decides which gap is reported: with both ENDERECO and CEP blank, ENDERECO is
    // returned. The pointers refer into p and are used only during this call.
    const std::pair<const QString*, core::TCampoFaltando> campos[] = {
        {&p.Razao, {"RAZAO", "Digite o NOME!"}},
        {&p.Endereco, {"ENDERECO", "Digite o ENDEREÇO!"}},
        {&p.Numero, {"NUMERO", "Digite o NÚMERO!"}},
        {&p.Bairro, {"BAIRRO", "Digite o BAIRRO!"}},
        {&p.Municipio, {"MUNICIPIO", "Digite o MUNICIPIO!"}},
        {&p.Cep, {"CEP", "Digite o CEP!"}},
        {&p.Uf, {"UF", "Digite o UF!"}}};
    for (const auto& [valor, campo] : campos)
        if (valor->trimmed().isEmpty()) return campo;
    return std::nullopt;
}

void TServicoCadastroRapido::PreencheEndereco(TPessoaRapida& p, const TEnderecoRapido& e) const {
    p.Endereco = (e.TipoLogradouro + " " + e.Logradouro).toUpper();
    p.Bairro = e.Bairro.toUpper();
    p.Complemento = e.Complemento.toUpper();
    // City and state are upper-cased before the lookup below, which matches on these converted
    // values. Numero and Cep are left as they were.
    p.Municipio = e.Municipio.toUpper();
    p.Uf = e.Uf.toUpper();
    // The local city table decides the code, whatever the service returned.
    p.Codmun =
        data::ExecScalar(sessao_.Banco(), "SELECT CODIGO FROM CIDADE WHERE DESCRICAO=:DESCRI AND UF=:UF",
                         {{"DESCRI", p.Municipio}, {"UF", p.Uf}})
            .toInt();
}

int TServicoCadastroRapido::Grava(const TPessoaRapida& p) {
    // The fallback takes the uncut name: one of 120 letters is stored as 100 in RAZAO but whole in
    // FANTASIA.
    const QString fantasia = p.Fantasia.trimmed().isEmpty() ? p.Razao : p.Fantasia;
    // Cutting comes after upper-casing because that can lengthen text, as "ß" becomes "SS".
    QVariantMap v{{"RAZAO", p.Razao.toUpper().left(100)},
                  {"FANTASIA", fantasia.toUpper().left(150)},
                  {"CEP", p.Cep.left(8)},
                  {"NUMERO", p.Numero.toUpper().left(10)},
                  {"BAIRRO", p.Bairro.toUpper().left(35)},
                  {"COMPLEMENTO", p.Complemento.toUpper().left(50)},
                  {"MUNICIPIO", p.Municipio.toUpper().left(100)},
                  {"UF", p.Uf.toUpper().left(2)},
                  {"CODMUN", p.Codmun},
                  {"CELULAR1", p.Celular.left(14)},
                  {"ENDERECO", p.Endereco.toUpper().left(50)}};
    return registers::TServicoPessoa(sessao_).GravaRapida(p.Novo, p.Codigo, v);
}

} // namespace qelt::pos
