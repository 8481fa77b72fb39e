/*
 * Describes to the general spreadsheet import how a sheet of people becomes rows of PESSOA. The
 * rules are a structure of texts and functions: Destino names the column for a heading, Coluna
 * cleans and cuts a cell, Fixas writes the code, and Padroes supplies the values of a plain
 * customer. Counting, deleting and inserting are left to the PlanilhaPessoa functions. The rules
 * share no state of their own; what one step leaves for another, such as the city's name, travels
 * in the row.
 */
#include "registers/pessoas/ImportacaoPessoa.h"

#include "registers/pessoas/PlanilhaPessoa.h"

namespace qelt::registers {

core::TRegrasImportacao RegrasImportacaoPessoas(core::TCodigoCidade codigoCidade) {
    core::TRegrasImportacao r;
    r.Tipo = core::TTipoImportacao::Pessoas;
    r.Tabela = "PESSOA";
    r.ColunaEmpresa = "EMPRESA";
    r.ContaApagar = ContaPessoasPlanilha;
    r.Apaga = ApagaPessoasPlanilha;
    r.Insere = InserePessoasPlanilha;
    r.Pergunta = "Já existem cadastros. Deseja apagar todos?\r\nSim = Apagar todos\r\nNão = Manter e "
                 "continuar numeração";
    r.Rotulo = "Total de cadastros importados: %1 (%2%)";
    r.Conclusao = "Importação concluída com sucesso!";
    // The sheet's own CODIGO gets no column, because Fixas writes the code. The heading with "Ç"
    // is led to the column's plain name.
    r.Destino = [](const QString& h, bool) -> QString {
        if (h == "CODIGO") return {};
        if (h == QString::fromUtf8("ENDEREÇO")) return QStringLiteral("ENDERECO");
        return h;
    };
    r.Coluna = [](core::TLinhaImportacao& l, const QString& h, const QString& v) {
        // Widths in characters; a COMPLEMENTO of 60 keeps its first 50.
        static const QHash<QString, int> larguras{{"COMPLEMENTO", 50},
                                                  {"UF", 2},
                                                  {"CEP", 8},
                                                  {"FONE1", 14},
                                                  {"FONE2", 14},
                                                  {"CELULAR1", 14},
                                                  {"CELULAR2", 14},
                                                  {"WHATSAPP", 14},
                                                  {"EMAIL1", 60},
                                                  {"EMAIL2", 60},
                                                  {"SEXO", 10},
                                                  {"ECIVIL", 10},
                                                  {"REGIME_TRIBUTARIO", 10},
                                                  {"TIPO_RECEBIMENTO", 20},
                                                  {"TIPO", 10},
                                                  {"REPRESENTANTE", 50},
                                                  {"DASH_PROPRIETARIO", 50},
                                                  {"DASH_EMAIL", 200},
                                                  {"DASH_SENHA", 200}};
        // Only the first character is kept, so "Sim" is stored as "S" and "Não" as "N".
        static const QSet<QString> umCaractere{
            "FATURA", "CHEQUE", "CCF",   "SPC",     "ISENTO",    "FORN", "FUN",  "CLI",          "FAB",
            "TRAN",   "ADM",    "ATIVO", "TECNICO", "ATENDENTE", "FLAG", "PARC", "ATUALIZOU_CEP"};
        auto texto = [&](const QString& coluna, const QString& valor) {
            l.Escreve(coluna, core::MaiusculasImportacao(valor));
        };
        // The branches down to CNPJ come before the test for an empty cell because they have
        // something to write for one: an empty address becomes "RUA".
        if (h == "ENDERECO" || h == QString::fromUtf8("ENDEREÇO")) {
            texto("ENDERECO", (v.isEmpty() ? QStringLiteral("RUA") : v).left(50));
        } else if (h == "BAIRRO") {
            texto(h, (v.isEmpty() ? QStringLiteral("CENTRO") : v).left(35));
        } else if (h == "NUMERO") {
            texto(h, (v.isEmpty() ? QStringLiteral("SN") : v).left(10));
        } else if (h == "IE") {
            texto(h, (v.isEmpty() ? QStringLiteral("ISENTO") : v).left(20));
        } else if (h == "CNPJ") {
            // One cell fills two columns: the document itself and the TIPO derived from it.
            const auto [documento, tipo] = core::DocumentoImportacao(v);
            l.Escreve(h, documento.left(20));
            l.Escreve("TIPO", tipo);
        } else if (v.isEmpty()) {
            // From here on an empty cell writes nothing and leaves the column to Padroes, where it
            // has a default.
            return;
        } else if (h == "FANTASIA") {
            // Accents go before the cut, so the limit applies to the text without them.
            texto(h, core::SemAcentosImportacao(v).left(50));
        } else if (h == "RAZAO") {
            texto(h, core::SemAcentosImportacao(v).left(100));
        } else if (h == "MUNICIPIO") {
            // Keeps the name as the sheet spells it, before upper-casing, for the code lookup in
            // Padroes. It must run before the write below, after which Tem would find the column
            // present.
            if (!l.Tem(h)) l.Municipio = v.left(35);
            texto(h, v.left(35));
        } else if (larguras.contains(h)) {
            texto(h, v.left(larguras.value(h)));
        } else if (umCaractere.contains(h)) {
            texto(h, v.left(1));
        } else {
            // Columns without a listed width are written whole.
            texto(h, v);
        }
    };
    r.Fixas = [](core::TLinhaImportacao& l, int codigo, int) { l.Escreve("CODIGO", codigo); };
    // codigoCidade is captured by value because the rules outlive this call.
    r.Padroes = [codigoCidade](core::TLinhaImportacao& l, int empresa) {
        // The code is looked up only when the row has a city; otherwise CODMUN is not written.
        if (l.Tem("MUNICIPIO")) l.Escreve("CODMUN", QString::number(codigoCidade(l.Municipio)));
        l.Escreve("EMPRESA", QString::number(empresa));
        l.Escreve("IE", QStringLiteral("ISENTO"));
        for (const char* c : {"FATURA", "CHEQUE", "CCF", "SPC", "FORN", "FUN", "FAB", "TRAN", "ADM"})
            l.Escreve(c, QStringLiteral("N"));
        l.Escreve("ISENTO", QStringLiteral("2"));
        l.Escreve("CLI", QStringLiteral("S"));
        l.Escreve("ATIVO", QStringLiteral("S"));
        l.Escreve("REGIME_TRIBUTARIO", QStringLiteral("SIMPLES"));
        l.Escreve("DT_CADASTRO", l.Hoje);
    };
    return r;
}

// Registers a function that builds the rules, not the rules themselves, since the city lookup is
// known only when an import asks for them. The first argument is ignored: nothing here depends on
// it.
void RegistraImportacaoPessoas() {
    core::RegistraRegrasImportacao(
        core::TTipoImportacao::Pessoas,
        [](const core::TAliquotasEmpresa&, const core::TCodigoCidade& codigoCidade) {
            return RegrasImportacaoPessoas(codigoCidade);
        });
}

} // namespace qelt::registers
