/*
 * Drives the CNPJ and postal code lookups against local HTTP servers, then checks the request line
 * that went out and the values that came back. A server keeps its status and body until a test
 * sets others, so the order of steps within a test matters. BuscaCNPJ reports failures in message
 * boxes, which a scoped script captures; BuscaCEP throws. TEstabelecimento throws on a malformed
 * answer but returns null when the service refuses with a status such as 429.
 */
#include "dados/DMRotinas.h"
#include "platform/Exception.h"
#include "platform/net/TlsTestServer.h"
#include "platform/ui/Dialogs.h"

#include <gtest/gtest.h>

using namespace qelt;
using core::TDMRotinas;
using core::TEstabelecimento;

namespace {

// The second activity has another code and no text member, so a lookup that read the wrong entry
// or insisted on the text would not give the CNAE expected below.
const QByteArray kRespostaCnpj = R"({"status":"OK","nome":"Loja Modelo Ltda","fantasia":"Modelo",
 "logradouro":"Rua Um","numero":"10","bairro":"Centro","municipio":"Paragominas","uf":"PA",
 "cep":"68.625-000","email":"loja@modelo.com.br","complemento":"Sala 2","telefone":"(91) 3729-0000",
 "atividade_principal":[{"code":"47.51-2-01","text":"Comercio"},{"code":"99.99-9-99"}]})";

// Members are destroyed in reverse order, so rotinas goes before the installation it was built
// from and before the server it talks to. Keep servidor first: the constructor also needs its URL.
struct Rotinas {
    test::TServidorTesteHttp servidor{nullptr};
    core::TInstalacao instalacao;
    std::unique_ptr<TDMRotinas> rotinas;
    ui::TScopedMessages mensagens;
    Rotinas() {
        // This base ends in a slash and the postal code base does not. The request lines expected
        // below have a single slash at the join in both cases.
        instalacao.UrlConsultaCNPJ = servidor.Url("/base/");
        instalacao.UrlConsultaCEP = servidor.Url("/cep");
        // Built only after both URLs are set, so they hold whether the constructor or a later
        // lookup reads them.
        rotinas = std::make_unique<TDMRotinas>(instalacao);
        rotinas->TimeOutMs = 5000;
    }
};

} // namespace

TEST(DMRotinas, CnpjLookupFillsThePersonFromTheFirstService) {
    Rotinas r;
    r.servidor.DefinirCorpo(kRespostaCnpj);
    r.rotinas->BuscaCNPJ("11222333000181");
    ASSERT_EQ(r.servidor.Requisicoes().size(), 1);
    const test::TRequisicaoRecebida req = r.servidor.Requisicoes().first();
    EXPECT_EQ(req.linha, "GET /base/v1/cnpj/11222333000181 HTTP/1.1");
    // The header is compared as a whole, trailing comma included, so any change to it shows here.
    EXPECT_EQ(req.Cabecalho("Accept"), "application/json, text/plain; q=0.9, text/html;q=0.8,");
    EXPECT_EQ(req.Cabecalho("Accept-Charset"), "utf-8, *;q=0.8");
    const core::TPessoa& p = r.rotinas->Pessoa;
    EXPECT_EQ(p.razao, "Loja Modelo Ltda");
    EXPECT_EQ(p.fantasia, "Modelo");
    EXPECT_EQ(p.logradouro + "|" + p.numero + "|" + p.bairro + "|" + p.municipio + "|" + p.uf,
              "Rua Um|10|Centro|Paragominas|PA");
    // The punctuation of the postal code and the telephone stays as the service sent it. Only the
    // CNAE is reduced to digits: 47.51-2-01 becomes 4751201.
    EXPECT_EQ(p.cep, "68.625-000");
    EXPECT_EQ(p.telefone, "(91) 3729-0000");
    EXPECT_EQ(p.complemento, "Sala 2");
    EXPECT_EQ(p.email, "loja@modelo.com.br");
    EXPECT_EQ(p.cnae, "4751201"); // the first activity, its seven digits in order
    EXPECT_TRUE(r.mensagens.script.shown.empty());
}

TEST(DMRotinas, CnpjLookupFailuresEndInTheirBoxes) {
    Rotinas r;
    // not found: the box, and the record keeps what it held
    r.servidor.status = 404;
    // A value set beforehand is needed here, since a blank record could not show whether the
    // failed lookup had cleared it.
    r.rotinas->Pessoa.razao = "ANTES";
    r.rotinas->BuscaCNPJ("11222333000181");
    ASSERT_EQ(r.mensagens.script.shown.size(), 1u);
    EXPECT_EQ(r.mensagens.script.shown[0].text,
              QString::fromUtf8("A T E N Ç Ã O ! ! !\r\n\r\nCNPJ não encontrado na base de dados da API "
                                "ReceitaWS\r\nFaça o Cadastro Dos Dados Manual."));
    EXPECT_EQ(r.mensagens.script.shown[0].caption, "Erro");
    EXPECT_EQ(r.mensagens.script.shown[0].icon, ui::TMsgIcon::mtError);
    EXPECT_EQ(r.rotinas->Pessoa.razao, "ANTES");

    // a 5xx answer is read like any other: here it is no JSON object
    r.servidor.status = 503;
    r.servidor.DefinirCorpo("<html>indisponível</html>");
    r.rotinas->BuscaCNPJ("11222333000181");
    // Only the start of the text is fixed; what follows it depends on the error that was met.
    EXPECT_TRUE(r.mensagens.script.shown.back().text.startsWith("Ocorreu um erro ao buscar o CNPJ: "));

    // an empty activity list gives no CNAE; a missing member stops after what was copied
    r.servidor.status = 200;
    r.servidor.DefinirCorpo(R"({"nome":"A","fantasia":"B","logradouro":"C","numero":"1","bairro":"D",
        "municipio":"E","uf":"PA","cep":"1","email":"","complemento":"","telefone":"","atividade_principal":[]})");
    r.rotinas->Pessoa.Clear();
    // Seeded after Clear, so the empty CNAE expected below must have been written by the lookup
    // and is not just left over from a blank record.
    r.rotinas->Pessoa.cnae = "1234567";
    r.rotinas->BuscaCNPJ("11222333000181");
    EXPECT_EQ(r.rotinas->Pessoa.cnae, "");
    EXPECT_EQ(r.rotinas->Pessoa.razao, "A");
    const size_t antes = r.mensagens.script.shown.size();
    // The record is filled member by member and is not rolled back: X and Y have replaced A and B
    // by the time a missing member ends the copy. One more box therefore does not mean that the
    // record is unchanged.
    r.servidor.DefinirCorpo(R"({"nome":"X","fantasia":"Y"})");
    r.rotinas->BuscaCNPJ("11222333000181");
    EXPECT_EQ(r.mensagens.script.shown.size(), antes + 1);
    EXPECT_EQ(r.rotinas->Pessoa.razao, "X");
    EXPECT_EQ(r.rotinas->Pessoa.fantasia, "Y");

    // no server at all
    r.rotinas->UrlCNPJ = "http://127.0.0.1:1";
    r.rotinas->BuscaCNPJ("11222333000181");
    EXPECT_TRUE(r.mensagens.script.shown.back().text.startsWith("Ocorreu um erro ao buscar o CNPJ: "));
}

TEST(DMRotinas, EstablishmentGivesTheFirstStateRegistration) {
    test::TServidorTesteHttp servidor(nullptr);
    TEstabelecimento e(servidor.Url("/api"));
    e.TimeOutMs = 5000;
    // The answer mixes the shapes the lookup must take: codes sent as strings, a null complement
    // that becomes an empty string, and two registrations of which the first is kept.
    servidor.DefinirCorpo(R"({"razao_social":"LOJA MODELO LTDA","natureza_juridica":{"id":"2062"},
      "estabelecimento":{"nome_fantasia":"MODELO","data_inicio_atividade":"2015-03-09",
        "tipo_logradouro":"RUA","logradouro":"UM","numero":"S/N","complemento":null,"bairro":"CENTRO",
        "cep":"68625000","atividade_principal":{"id":"4751201"},
        "inscricoes_estaduais":[{"inscricao_estadual":"159999995"},{"inscricao_estadual":"150000000"}]}})");
    // Success returns the object itself, filled in place. The punctuation is removed before the
    // request, so the path below carries the 14 digits alone.
    ASSERT_EQ(e.GetDadosEstabelecimento("11.222.333/0001-81"), &e);
    EXPECT_EQ(servidor.Requisicoes().first().linha, "GET /api/cnpj/11222333000181 HTTP/1.1");
    EXPECT_EQ(e.Razao_Social, "LOJA MODELO LTDA");
    EXPECT_EQ(e.Natureza_Juridica, 2062);
    EXPECT_EQ(e.Inicio_Atividade, QDate(2015, 3, 9));
    // The street type and the street name are joined with one blank.
    EXPECT_EQ(e.Logradouro, "RUA UM");
    EXPECT_EQ(e.Numero, 0); // "S/N"
    EXPECT_EQ(e.Complemento, "");
    EXPECT_EQ(e.Atividade_Principal, 4751201);
    EXPECT_EQ(e.Inscricao_Estadual, "159999995");
    // The answer has no such member and the argument is not copied in, so the field stays empty.
    EXPECT_EQ(e.CNPJ, "");

    // An empty list and an absent list both mean no registration. The X set beforehand must be
    // overwritten with an empty string, not kept.
    for (const QByteArray& semIE :
         {QByteArray(R"({"natureza_juridica":{"id":1},"estabelecimento":{"inscricoes_estaduais":[]}})"),
          QByteArray(R"({"natureza_juridica":{"id":1},"estabelecimento":{}})")}) {
        servidor.DefinirCorpo(semIE);
        TEstabelecimento outro(servidor.Url("/api"));
        outro.Inscricao_Estadual = "X";
        ASSERT_NE(outro.GetDadosEstabelecimento("11222333000181"), nullptr);
        EXPECT_EQ(outro.Inscricao_Estadual, "");
    }

    servidor.DefinirCorpo(R"({"razao_social":"X"})");
    // natureza_juridica is required: without it the lookup throws and does not go on with a
    // default.
    EXPECT_THROW(e.GetDadosEstabelecimento("11222333000181"), std::exception);
    servidor.DefinirCorpo(
        R"({"natureza_juridica":{"id":1},"estabelecimento":{"data_inicio_atividade":"2015-13-40"}})");
    // Month 13 and day 40 make no date, and the lookup throws for it where it could have stored an
    // invalid QDate.
    EXPECT_THROW(e.GetDadosEstabelecimento("11222333000181"), std::exception);

    servidor.status = 429;
    // A new object is used because e still holds values from the lookups above and could not show
    // that a refused one fills nothing.
    TEstabelecimento recusado(servidor.Url("/api"));
    EXPECT_EQ(recusado.GetDadosEstabelecimento("11222333000181"), nullptr);
    EXPECT_EQ(recusado.Razao_Social, "");
}

TEST(DMRotinas, PostalCodeLookup) {
    Rotinas r;
    // The ampersand would start a new query parameter if sent as it is, so the request expected
    // below has k%261.
    r.rotinas->ChaveCEP = "k&1";
    r.servidor.DefinirCorpo(R"({"resultado":"1","resultado_txt":"sucesso - cep completo","uf":"PA",
        "cidade":"Paragominas","bairro":"Centro","tipo_logradouro":"Rua","logradouro":"Um"})");
    const auto enderecos = r.rotinas->BuscaCEP("68.625-000");
    ASSERT_EQ(enderecos.size(), 1u);
    EXPECT_EQ(r.servidor.Requisicoes().first().linha,
              "GET /cep/web_cep.php?cep=68625000&formato=json&chave=k%261 HTTP/1.1");
    EXPECT_EQ(enderecos[0].Tipo_Logradouro + " " + enderecos[0].Logradouro, "Rua Um");
    EXPECT_EQ(enderecos[0].Municipio, "Paragominas");
    EXPECT_EQ(enderecos[0].UF, "PA");

    r.servidor.DefinirCorpo(R"({"resultado":"0","resultado_txt":"servico indisponivel/cep inexistente"})");
    // A result of 0 is an answer without addresses and gives an empty list; only a failed request,
    // like the 500 below, throws. Callers can tell the two apart.
    EXPECT_TRUE(r.rotinas->BuscaCEP("00000000").empty());
    r.servidor.status = 500;
    EXPECT_THROW(r.rotinas->BuscaCEP("68625000"), std::exception);
}

// A number the lookup's answer cannot hold is refused naming the member, never cut or read
// as 0; "S/N" is the address without a number.
TEST(DMRotinas, LookupNumbersThatDoNotFitAreRefused) {
    test::TServidorTesteHttp servidor(nullptr);
    // Each body breaks one number: a trailing letter, 1e19 beyond 64 bits, 4294967297, which is
    // 2^32 + 1 and would become 1 if cut to 32 bits, and 2.5 with a fraction. membro is the name
    // that the message must quote.
    const struct {
        const char* corpo;
        const char* membro;
    } ruins[] = {
        {R"({"natureza_juridica":{"id":"2062x"},"estabelecimento":{}})", "natureza_juridica.id"},
        {R"({"natureza_juridica":{"id":1e19},"estabelecimento":{}})", "natureza_juridica.id"},
        {R"({"natureza_juridica":{"id":4294967297},"estabelecimento":{}})", "natureza_juridica.id"},
        {R"({"natureza_juridica":{"id":1},"estabelecimento":{"numero":"12a"}})", "numero"},
        {R"({"natureza_juridica":{"id":1},"estabelecimento":{"atividade_principal":{"id":2.5}}})",
         "atividade_principal.id"},
    };
    for (const auto& c : ruins) {
        servidor.DefinirCorpo(c.corpo);
        TEstabelecimento e(servidor.Url("/api"));
        // Caught by hand and not with EXPECT_THROW because the message is examined too. Reaching
        // ADD_FAILURE means that the bad number was accepted.
        try {
            e.GetDadosEstabelecimento("11222333000181");
            ADD_FAILURE() << c.corpo;
        } catch (const Exception& ex) {
            EXPECT_TRUE(ex.Message().contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.membro))))
                << ex.Message().toStdString();
        }
    }
    // Blanks around the digits are allowed, so "  150 " reads as 150, while "12a" above is
    // refused.
    servidor.DefinirCorpo(R"({"natureza_juridica":{"id":"2062"},"estabelecimento":{"numero":"  150 "}})");
    TEstabelecimento e(servidor.Url("/api"));
    ASSERT_EQ(e.GetDadosEstabelecimento("11222333000181"), &e);
    EXPECT_EQ(e.Numero, 150);

    Rotinas r;
    // The result code follows the same rule: "1x" is neither read as 1 nor taken as an answer
    // without addresses.
    r.servidor.DefinirCorpo(R"({"resultado":"1x","uf":"PA"})");
    EXPECT_THROW(r.rotinas->BuscaCEP("68625000"), Exception);
}
