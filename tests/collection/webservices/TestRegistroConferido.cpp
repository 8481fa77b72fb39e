// Registration through every bank that registers by API, against fakes that answer a page, an
// unrelated JSON, a cut after registering and a duplicate: nothing is taken as registered
// that the bank did not register, and the lost ones are settled by the bank's query.
#include "BancosCooperativasFalsos.h"
#include "ServicosFalsos.h"
#include "collection/Banco.h"
#include "collection/RegistroBoleto.h"

namespace qelt::test::ws {
namespace {

struct TBancoDaTabela {
    const char* nome;
    std::function<std::unique_ptr<TBancoFalso>()> criar;
    QString carteira, nossoNumero;
    // The bank's answers, from its published layouts: a registration of the title and its query.
    std::function<QByteArray(const QString&barras, const QString&linha)> registro, consulta;
    int statusRegistro;
    int statusDuplicado;
    QByteArray duplicado;
    bool tokenNaApi = false; // made as a TApiComTokenFalsa
};

// The fake answers POSTs (the registration) and GETs (the query); a token request on the
// API's own host gets the token.
void Responder(const TBancoDaTabela& banco, TBancoFalso& f, TServidorTesteHttp::TResponder fn) {
    if (banco.tokenNaApi)
        static_cast<TApiComTokenFalsa&>(f).Responder(std::move(fn));
    else
        f.api.DefinirResponder(std::move(fn));
}

const QList<TBancoDaTabela>& Bancos() {
    static const QList<TBancoDaTabela> bancos = {
        {"Banco do Brasil", [] { return std::make_unique<TBancoFalso>(cobBancoDoBrasilAPI); }, u"17"_s,
         u"123"_s,
         [](const QString& b, const QString& l) {
             return uR"({"numero":"00031285570000000123","numeroCarteira":"17","codigoBarraNumerico":"%1",)"
                    uR"("linhaDigitavel":"%2"})"_s.arg(b, l)
                        .toUtf8();
         },
         [](const QString& b, const QString& l) {
             return uR"({"id":"00031285570000000123","textoCodigoBarrasTituloCobranca":"%1",)"
                    uR"("codigoLinhaDigitavel":"%2","valorOriginalTituloCobranca":150.75,)"
                    uR"("dataVencimentoTituloCobranca":"10.04.2025","codigoEstadoTituloCobranca":1})"_s
                        .arg(b, l)
                        .toUtf8();
         },
         201, 400,
         R"({"erros":[{"codigo":"4678420","versao":"1","mensagem":"Nosso Numero ja incluido anteriormente",)"
         R"("ocorrencia":"numeroTituloCliente"}]})"},
        {"Sicoob",
         [] {
             auto f = std::make_unique<TBancoFalso>(cobBancoSicoob);
             ApontarCooperativas(*f);
             f->boleto.Configuracoes().WebService().VersaoDF = u"V3"_s;
             f->boleto.Cedente().CodigoCedente = u"25546454"_s;
             f->boleto.Cedente().Modalidade = u"01"_s;
             return f;
         },
         u"1"_s, u"4711"_s,
         // the bank answers the nosso número followed by its check digit
         [](const QString& b, const QString& l) {
             return uR"({"resultado":{"numeroCliente":25546454,"codigoModalidade":1,"nossoNumero":"47111",)"
                    uR"("codigoBarras":"%1","linhaDigitavel":"%2","dataVencimento":"2025-04-10","valor":150.75}})"_s
                        .arg(b, l)
                        .toUtf8();
         },
         [](const QString& b, const QString& l) {
             return uR"({"resultado":{"numeroCliente":25546454,"codigoModalidade":1,"nossoNumero":"47111",)"
                    uR"("codigoBarras":"%1","linhaDigitavel":"%2","dataVencimento":"2025-04-10","valor":150.75,)"
                    uR"("situacaoBoleto":"Em Aberto"}})"_s.arg(b, l)
                        .toUtf8();
         },
         200, 400,
         R"({"mensagens":[{"mensagem":"Nosso número já cadastrado para o beneficiário","codigo":"4010"}]})"},
        {"Inter",
         [] {
             auto f = std::make_unique<TApiComTokenFalsa>(cobBancoInter, "/oauth/v2/token");
             AcrescentarHosts(*f, u"[InterAPI]\nProducao=%1\nSandbox=%2\n"_s.arg(f->api.Url(QString()),
                                                                                 f->api.Url(u"/sandbox"_s)));
             f->boleto.Cedente().CedenteWS().IndicadorPix = false;
             return std::unique_ptr<TBancoFalso>(std::move(f));
         },
         u"112"_s, u"123"_s,
         [](const QString& b, const QString& l) {
             return uR"({"seuNumero":"nf-12/3","nossoNumero":"00000000123","codigoBarras":"%1","linhaDigitavel":"%2"})"_s
                 .arg(b, l)
                 .toUtf8();
         },
         [](const QString&, const QString&) {
             // the bank's detail carries no bar code: the title's number and value tell it
             return QByteArray(
                 R"({"nossoNumero":"00000000123","seuNumero":"nf-12/3","dataVencimento":"2025-04-10",)"
                 R"("valorNominal":150.75,"situacao":"EMABERTO","dataEmissao":"2025-03-10"})");
         },
         200, 400,
         R"({"title":"Requisição inválida","detail":"Já existe um boleto com este seuNumero.",)"
         R"("timestamp":"2025-04-10T10:00:00"})",
         true},
        {"Santander",
         [] {
             auto f = std::make_unique<TApiComTokenFalsa>(cobSantander, "/auth/oauth/v2/token");
             AcrescentarHosts(*f, u"[SantanderAPI]\nProducao=%1\nSandbox=%1\n"_s.arg(f->api.Url(QString())));
             f->boleto.Configuracoes().WebService().VersaoDF = u"V1"_s;
             f->boleto.Cedente().CedenteWS().KeyUser = u"ws-teste-01"_s;
             return std::unique_ptr<TBancoFalso>(std::move(f));
         },
         u"101"_s, u"123"_s,
         [](const QString& b, const QString& l) {
             return uR"({"environment":"TESTE","nsuCode":"000000000123","covenantCode":"3128557",)"
                    uR"("bankNumber":"000000000123","clientNumber":"nf-12/3","dueDate":"2025-04-10",)"
                    uR"("issueDate":"2025-03-10","nominalValue":"150.75","entryDate":"2025-03-10",)"
                    uR"("barcode":"%1","digitableLine":"%2"})"_s.arg(b, l)
                        .toUtf8();
         },
         [](const QString& b, const QString& l) {
             return uR"({"bankNumber":"000000000123","clientNumber":"nf-12/3","dueDate":"2025-04-10",)"
                    uR"("issueDate":"2025-03-10","nominalValue":"150.75","status":"ATIVO",)"
                    uR"("bankSlipData":{"entryDate":"2025-03-10","digitableLine":"%2","barCode":"%1"}})"_s
                        .arg(b, l)
                        .toUtf8();
         },
         201, 400,
         R"({"_errorCode":400,"_message":"Bad Request","_details":"Erro de validacao","_errors":[)"
         R"({"_code":"010","_field":"bankNumber","_message":"Titulo ja existe para o convenio"}]})",
         true},
        {"Itaú",
         [] {
             auto f = std::make_unique<TBancoFalso>(cobItau);
             ApontarCooperativas(*f);
             f->boleto.Configuracoes().WebService().VersaoDF = u"V2"_s;
             f->boleto.Cedente().SetConta(u"12345"_s);
             return f;
         },
         u"109"_s, u"12345678"_s,
         [](const QString& b, const QString& l) {
             return uR"({"data":{"dado_boleto":{"valor_total_titulo":"00000000000015075","dados_individuais_boleto":)"
                    uR"([{"id_boleto_individual":"b1c2d3","numero_nosso_numero":"12345678","codigo_barras":"%1",)"
                    uR"("numero_linha_digitavel":"%2","data_vencimento":"2025-04-10"}]}}})"_s.arg(b, l)
                        .toUtf8();
         },
         [](const QString& b, const QString& l) {
             return uR"({"data":[{"id_boleto":"ab-1","dado_boleto":{"data_emissao":"2025-03-10",)"
                    uR"("dados_individuais_boleto":[{"situacao_geral_boleto":"Em Aberto","numero_nosso_numero":)"
                    uR"("12345678","codigo_barras":"%1","numero_linha_digitavel":"%2",)"
                    uR"("data_vencimento":"2025-04-10","valor_titulo":150.75}]}}]})"_s.arg(b, l)
                        .toUtf8();
         },
         200, 422,
         R"({"codigo":422,"mensagem":"Erro de negócio","campos":[{"codigo":"nosso_numero",)"
         R"("mensagem":"Boleto já registrado com este nosso número"}]})"},
    };
    return bancos;
}

struct TResposta {
    const char* nome;
    // What the registration's POST gets; status -1 cuts the connection unanswered.
    std::function<void(const TBancoDaTabela&, const QString&, const QString&, int&, QByteArray&)> registro;
    int statusConsulta; // 0: the bank finds the title
    TDesfechoRegistro desfecho;
    bool consulta; // the title is looked up
    // The reason, worked from the rule: the case named, with the bank's own words.
    std::function<QString(const QString& banco)> motivo;
};

TEST(RegistroConferido, EachBankEachAnswer) {
    const QList<TResposta> respostas = {
        {"the bank registers",
         [](const TBancoDaTabela& b, const QString& bc, const QString& l, int& s, QByteArray& c) {
             s = b.statusRegistro;
             c = b.registro(bc, l);
         },
         0, TDesfechoRegistro::Registrado, false, [](const QString&) { return QString(); }},
        {"an HTML page",
         [](const TBancoDaTabela&, const QString&, const QString&, int& s, QByteArray& c) {
             s = 200;
             c = "<!DOCTYPE "
                 "html>\n<html><head><title>Portal</title></head><body>Manuten&ccedil;&atilde;o</body></"
                 "html>";
         },
         0, TDesfechoRegistro::NaoConfere, false,
         [](const QString&) {
             return u"o banco respondeu com uma página, não com um registro (HTTP 200)"_s;
         }},
        {"an unrelated JSON",
         [](const TBancoDaTabela&, const QString&, const QString&, int& s, QByteArray& c) {
             s = 200;
             c = R"({"ok": true})";
         },
         0, TDesfechoRegistro::NaoConfere, false,
         [](const QString& banco) {
             return banco +
                    u" respondeu sem o registro do título (nem código de barras, nem linha digitável, nem "
                    u"identificação): {\"ok\": true}"_s;
         }},
        {"a cut after registering",
         [](const TBancoDaTabela&, const QString&, const QString&, int& s, QByteArray&) { s = -1; }, 0,
         TDesfechoRegistro::Recuperado, true, [](const QString&) { return QString(); }},
        {"a duplicate",
         [](const TBancoDaTabela& b, const QString&, const QString&, int& s, QByteArray& c) {
             s = b.statusDuplicado;
             c = b.duplicado;
         },
         0, TDesfechoRegistro::Recuperado, true, [](const QString&) { return QString(); }},
        {"a cut and the query does not find it",
         [](const TBancoDaTabela&, const QString&, const QString&, int& s, QByteArray&) { s = -1; }, 404,
         TDesfechoRegistro::SemResposta, true, nullptr},
    };
    for (const TBancoDaTabela& banco : Bancos()) {
        for (const TResposta& resposta : respostas) {
            SCOPED_TRACE(std::string(banco.nome) + ": " + resposta.nome);
            std::unique_ptr<TBancoFalso> f = banco.criar();
            TVizeTitulo& t = f->Titulo(banco.nossoNumero);
            t.SetCarteira(banco.carteira);
            t.CodigoMoraJuros = cjIsento; // one every bank takes
            // The bar code and line the bank's layout makes for this title (R$ 150,75).
            const QString barras = f->boleto.Banco().MontarCodigoBarras(&t);
            const QString linha = f->boleto.Banco().MontarLinhaDigitavel(barras, &t);
            ASSERT_EQ(barras.mid(9, 10), u"0000015075"_s);
            Responder(banco, *f, [&](const TRequisicaoRecebida& r, int& s, QByteArray& c, int&) {
                if (r.linha.startsWith("POST ")) {
                    resposta.registro(banco, barras, linha, s, c);
                } else if (resposta.statusConsulta) {
                    s = resposta.statusConsulta;
                    c = "{}";
                } else {
                    s = 200;
                    c = banco.consulta(barras, linha);
                }
            });
            const QList<TRegistroTitulo> v = RegistrarTitulos(f->boleto);
            ASSERT_EQ(v.size(), 1);
            EXPECT_EQ(v[0].desfecho, resposta.desfecho) << v[0].motivo.toStdString();
            const QString nomeBanco = f->boleto.Banco().Nome();
            if (resposta.motivo) EXPECT_EQ(v[0].motivo, resposta.motivo(nomeBanco));
            int posts = 0, gets = 0;
            for (const TRequisicaoRecebida& r : f->api.Requisicoes()) {
                posts +=
                    r.linha.startsWith("POST ") && !r.linha.contains("token") && !r.linha.contains("jwt");
                gets += r.linha.startsWith("GET ");
            }
            EXPECT_EQ(posts, 1); // never sent twice
            // a query may take more than one request (Santander's detail does)
            if (resposta.consulta)
                EXPECT_GE(gets, 1);
            else
                EXPECT_EQ(gets, 0);
            if (v[0].Registrado()) {
                EXPECT_TRUE(v[0].motivo.isEmpty());
            } else {
                EXPECT_FALSE(v[0].motivo.isEmpty());
                // what is kept of the answer is no registration
                const auto& ret = std::as_const(t).RetornoWeb().DadosRet;
                if (resposta.desfecho == TDesfechoRegistro::SemResposta) {
                    EXPECT_TRUE(v[0].incerto);
                    EXPECT_TRUE(v[0].motivo.startsWith(nomeBanco + u" não respondeu: "_s))
                        << v[0].motivo.toStdString();
                    EXPECT_TRUE(v[0].motivo.contains(u"; a consulta do título não o confirmou: "_s));
                }
                EXPECT_TRUE(ret.IDBoleto.CodBarras.isEmpty() && ret.TituloRet.CodBarras.isEmpty());
            }
            if (resposta.desfecho == TDesfechoRegistro::Recuperado && banco.nome != std::string("Inter")) {
                const auto& ret = std::as_const(t).RetornoWeb().DadosRet;
                EXPECT_EQ(collection::OnlyNumber(ret.IDBoleto.CodBarras + ret.TituloRet.CodBarras).left(44),
                          barras);
            }
        }
    }
}

// The registration gets no answer within the time-out: the bank's query settles it; when the
// query gets none either the reason says how long the bank was waited for.
TEST(RegistroConferido, NoAnswerInTimeIsLookedUp) {
    for (const bool consultaResponde : {true, false}) {
        SCOPED_TRACE(consultaResponde);
        const TBancoDaTabela& bb = Bancos()[0];
        std::unique_ptr<TBancoFalso> f = bb.criar();
        f->boleto.Configuracoes().WebService().TimeOut = 2000;
        TVizeTitulo& t = f->Titulo(bb.nossoNumero);
        t.SetCarteira(bb.carteira);
        const QString barras = f->boleto.Banco().MontarCodigoBarras(&t);
        const QString linha = f->boleto.Banco().MontarLinhaDigitavel(barras, &t);
        f->api.DefinirResponder([&](const TRequisicaoRecebida& r, int& s, QByteArray& c, int& atraso) {
            s = 200;
            if (r.linha.startsWith("POST ") || !consultaResponde) {
                atraso = kSemResposta; // held until the client gives up
                return;
            }
            c = bb.consulta(barras, linha);
        });
        const QList<TRegistroTitulo> v = RegistrarTitulos(f->boleto);
        ASSERT_EQ(v.size(), 1);
        if (consultaResponde) {
            EXPECT_EQ(v[0].desfecho, TDesfechoRegistro::Recuperado) << v[0].motivo.toStdString();
        } else {
            EXPECT_EQ(v[0].desfecho, TDesfechoRegistro::SemResposta);
            // 2000 ms of the settings, in whole seconds
            EXPECT_EQ(v[0].motivo,
                      u"sem resposta de Banco do Brasil em 2 s; a consulta do título não o confirmou: "
                      u"sem resposta de Banco do Brasil em 2 s"_s);
        }
    }
}

// The bank's SOAP service answers a page, or nothing: no registration, and the reason names
// the bank (the shared transport's texts once named only the tax authority).
TEST(RegistroConferido, SoapServiceAnsweringAPageOrNothing) {
    struct TCaso {
        const char* nome;
        int status;
        QByteArray corpo;
        TDesfechoRegistro desfecho;
    };
    const TCaso casos[] = {
        {"an HTML page", 200, "<html><body><h1>Servi&ccedil;o indispon&iacute;vel</h1></body></html>",
         TDesfechoRegistro::NaoConfere},
        {"a cut", -1, {}, TDesfechoRegistro::SemResposta},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        TServicoSoapFalso f(cobSantander);
        AcrescentarHosts(f, u"[SantanderWS]\nHostCobranca=%1\nHostTicket=%1\n"_s.arg(f.api.Url(QString())));
        f.boleto.Cedente().CedenteWS().ClientID = u"ESTACAO01"_s;
        f.api.DefinirResponder([&](const TRequisicaoRecebida& r, int& s, QByteArray& corpo, int&) {
            // the ticket first, then the registration the case answers
            if (r.Cabecalho("SOAPAction") == "\"GERA_TICKET\"") {
                s = 200;
                corpo = "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                        "<soapenv:Body><dlws:createResponse "
                        "xmlns:dlws=\"http://impl.webservice.dl.app.bsbr.altec.com/\">"
                        "<TicketResponse><retCode>0</retCode><ticket>dGlja2V0</ticket></TicketResponse>"
                        "</dlws:createResponse></soapenv:Body></soapenv:Envelope>";
                return;
            }
            s = c.status;
            corpo = c.corpo;
        });
        f.Titulo(u"123"_s);
        const QList<TRegistroTitulo> v = RegistrarTitulos(f.boleto);
        ASSERT_EQ(v.size(), 1);
        EXPECT_EQ(v[0].desfecho, c.desfecho) << v[0].motivo.toStdString();
        EXPECT_FALSE(v[0].Registrado());
        EXPECT_FALSE(v[0].motivo.contains(u"SEFAZ"_s)) << v[0].motivo.toStdString();
        if (c.status < 0)
            EXPECT_TRUE(v[0].motivo.contains(u"servidor do banco "_s + f.boleto.Banco().Nome()))
                << v[0].motivo.toStdString();
        else
            EXPECT_TRUE(v[0].motivo.startsWith(u"o banco respondeu com uma página, não com um registro"_s))
                << v[0].motivo.toStdString();
    }
}

// The verdict itself on answers no bank fake above gives: another title's registration, a
// time-out, a refusal with no words.
TEST(RegistroConferido, AnswersOfAnotherTitleOrNone) {
    // Bar code 001 9 1 1040 0000015075 ...: value field (places 10-19) R$ 150,75.
    const QString barras = u"00191104000000150750000003128557000000012317"_s;
    struct TCaso {
        const char* nome;
        std::function<void(TVizeBoletoRetornoWS&)> montar;
        double valor;
        TDesfechoRegistro desfecho;
        QString motivo;
        bool incerto;
    };
    const QList<TCaso> casos = {
        {"this title",
         [&](TVizeBoletoRetornoWS& r) { r.DadosRet.IDBoleto.CodBarras = barras; },
         150.75,
         TDesfechoRegistro::Registrado,
         {},
         false},
        {"another value", [&](TVizeBoletoRetornoWS& r) { r.DadosRet.IDBoleto.CodBarras = barras; }, 99.90,
         TDesfechoRegistro::NaoConfere,
         u"Banco X respondeu com o registro de outro título (valor 150,75, o título tem 99,90)"_s, false},
        {"another nosso número",
         [&](TVizeBoletoRetornoWS& r) {
             r.DadosRet.IDBoleto.CodBarras = barras;
             r.DadosRet.IDBoleto.NossoNum = u"00031285570000000999"_s;
         },
         150.75, TDesfechoRegistro::NaoConfere,
         u"Banco X respondeu com o registro de outro título (nosso número 31285570000000999, o título tem 123)"_s,
         false},
        {"time-out",
         [](TVizeBoletoRetornoWS& r) {
             r.SemResposta = true;
             r.TempoEsgotado = true;
         },
         150.75, TDesfechoRegistro::SemResposta, u"sem resposta de Banco X em 30 s"_s, true},
        {"a 500 with no words", [](TVizeBoletoRetornoWS& r) { r.HTTPResultCode = 500; }, 150.75,
         TDesfechoRegistro::Rejeitado, u"Banco X recusou o título (HTTP 500)"_s, false},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        TVizeBoletoRetornoWS r;
        r.HTTPResultCode = 201;
        c.montar(r);
        const TRegistroTitulo v = ConferirRegistro(r, u"0000000123"_s, c.valor, u"Banco X"_s, 30000);
        EXPECT_EQ(v.desfecho, c.desfecho);
        EXPECT_EQ(v.motivo, c.motivo);
        EXPECT_EQ(v.incerto, c.incerto);
    }
}

} // namespace
} // namespace qelt::test::ws
