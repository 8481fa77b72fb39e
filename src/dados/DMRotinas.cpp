/*
 * Looks up companies by CNPJ and addresses by CEP in web services and turns their JSON answers
 * into fields. Every request goes through requisita, which raises when the request itself fails,
 * and then objetoJson, which insists on a JSON object; texto, membro and inteiro read the members
 * with increasing strictness. The lookups differ in how they report failure: BuscaCNPJ shows a
 * message, BuscaCEP and TEstabelecimento raise, and PrimeiroEnderecoCEP turns what BuscaCEP raises
 * into a message. The calls wait for the answer, up to the timeout they set.
 */
#include "dados/DMRotinas.h"

#include "platform/Exception.h"
#include "platform/brasil/NumeroEstrito.h"
#include "platform/brasil/Texto.h"
#include "platform/data/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Dialogs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>
#include <limits>
#include <optional>

namespace qelt::core {

TDMRotinas* DMRotinas = nullptr;

namespace {

// Removes every slash at the end, so that the paths appended by the callers, which begin with one,
// do not double it.
QString semBarraFinal(QString url) {
    while (url.endsWith('/'))
        url.chop(1);
    return url;
}

QString soDigitos(const QString& s) {
    return br::SomenteDigitos(s);
}

QJsonObject objetoJson(const QByteArray& corpo) {
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(corpo, &erro);
    // Valid JSON is not enough: an array at the top level is refused as well.
    if (erro.error != QJsonParseError::NoError || !doc.isObject())
        throw Exception(QStringLiteral("Resposta inválida do serviço: %1").arg(erro.errorString()));
    return doc.object();
}

// A member's value as text: strings as they are, numbers written out, null and missing empty.
QString texto(const QJsonValue& v) {
    if (v.isString()) return v.toString();
    // Fifteen significant digits keep codes and numbers of up to 15 digits whole, without an
    // exponent: 1234567 becomes "1234567".
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 15);
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// A member that must be there: the first service always sends the eleven.
QString membro(const QJsonObject& o, const char* nome) {
    const QJsonValue v = o.value(QLatin1String(nome));
    // Only a missing member raises; one present with null passes and gives an empty text.
    if (v.isUndefined())
        throw Exception(QStringLiteral("Campo \"%1\" não encontrado").arg(QLatin1String(nome)));
    return texto(v);
}

// An integer member: absent, null or empty reads as 0; anything else must be an integer
// that fits, or the answer is refused naming the member.
int inteiro(const QJsonValue& v, const char* nome) {
    std::optional<qint64> n;
    if (v.isUndefined() || v.isNull()) return 0;
    if (v.isDouble()) {
        const double d = v.toDouble();
        // The range is tested before the conversion, because converting a double that does not fit
        // is undefined. 12.0 gives 12, while 12.5 and 3000000000 leave n empty and are refused
        // below, as is a boolean.
        if (d == std::trunc(d) && std::fabs(d) <= std::numeric_limits<int>::max()) n = qint64(d);
    } else if (v.isString()) {
        const QString t = v.toString().trimmed();
        if (t.isEmpty()) return 0;
        n = br::LerInteiroEstrito(t, std::numeric_limits<int>::max(), true);
    }
    if (!n)
        throw Exception(QStringLiteral("Resposta do serviço com número inválido no campo \"%1\": %2")
                            .arg(QLatin1String(nome), texto(v).left(60)));
    return int(*n);
}

// The number of an address: "S/N" (or nothing) is no number.
int numeroEndereco(const QJsonValue& v) {
    // Trimmed and upper-cased first, so " s/n " also gives 0. Other texts follow the rules of
    // inteiro.
    const QString t = texto(v).trimmed().toUpper();
    if (t == QLatin1String("S/N") || t == QLatin1String("SN")) return 0;
    return inteiro(v, "numero");
}

// Does not judge the HTTP status: the callers read ResultCode themselves, as a 404 is a plain "not
// found" for one and an exception for another.
void requisita(net::THttpClient& http, const QString& url, int timeOut) {
    http.TimeOut = timeOut;
    http.Headers = {QStringLiteral("Accept: application/json, text/plain; q=0.9, text/html;q=0.8,"),
                    QStringLiteral("Accept-Charset: utf-8, *;q=0.8")};
    if (!http.Get(url)) throw Exception(http.ErrorText());
}

} // namespace

TDMRotinas::TDMRotinas(const TInstalacao& instalacao, QObject* parent)
    : QObject(parent), UrlCNPJ(instalacao.UrlConsultaCNPJ), UrlCEP(instalacao.UrlConsultaCEP),
      ChaveCEP(instalacao.ChaveConsultaCEP) {
    // The first instance keeps the global pointer; a later one works on its own without replacing
    // it.
    if (!DMRotinas) DMRotinas = this;
}

TDMRotinas::~TDMRotinas() {
    if (DMRotinas == this) DMRotinas = nullptr;
}

// Returns nothing to the caller: the data arrives in Pessoa, while a CNPJ not found and any error
// are shown in a message box. After a 404 Pessoa keeps what it had.
void TDMRotinas::BuscaCNPJ(const QString& ACnpj) {
    try {
        net::THttpClient http;
        // only digits reach the address: the resource is the number itself
        requisita(http, semBarraFinal(UrlCNPJ) + "/v1/cnpj/" + soDigitos(ACnpj), TimeOutMs);
        if (http.ResultCode() == 404) {
            ui::MessageBox(
                QStringLiteral("A T E N Ç Ã O ! ! !\r\n\r\nCNPJ não encontrado na base de dados da API "
                               "ReceitaWS\r\nFaça o Cadastro Dos Dados Manual."),
                QStringLiteral("Erro"), ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
            return;
        }
        const QJsonObject o = objetoJson(http.ResponseBody());
        Pessoa.razao = membro(o, "nome");
        Pessoa.fantasia = membro(o, "fantasia");
        Pessoa.logradouro = membro(o, "logradouro");
        Pessoa.numero = membro(o, "numero");
        Pessoa.bairro = membro(o, "bairro");
        Pessoa.municipio = membro(o, "municipio");
        Pessoa.uf = membro(o, "uf");
        Pessoa.cep = membro(o, "cep");
        Pessoa.email = membro(o, "email");
        Pessoa.complemento = membro(o, "complemento");
        Pessoa.telefone = membro(o, "telefone");
        // The activity list is optional, unlike the members above, so the code is cleared first
        // and a previous company's does not linger.
        Pessoa.cnae.clear();
        const QJsonValue atividades = o.value(QStringLiteral("atividade_principal"));
        if (atividades.isArray() && !atividades.toArray().isEmpty()) {
            QString code = texto(atividades.toArray().first().toObject().value(QStringLiteral("code")));
            // "47.11-3-02" is stored as "4711302".
            Pessoa.cnae = code.remove('.').remove('-');
        }
    } catch (const std::exception& e) {
        ui::MessageBox(QStringLiteral("Ocorreu um erro ao buscar o CNPJ: ") + QString::fromUtf8(e.what()),
                       QStringLiteral("Erro"), ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
    }
}

// Gives one address or an empty list; transport errors, a status other than 200 and malformed
// answers raise. conexao may be null, and then IBGE_Municipio is not looked up.
std::vector<TEnderecoCEP> TDMRotinas::BuscaCEP(const QString& cep, data::TConnection* conexao) {
    const QString digitos = soDigitos(cep);
    QUrl url(semBarraFinal(UrlCEP) + "/web_cep.php");
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("cep"), digitos);
    q.addQueryItem(QStringLiteral("formato"), QStringLiteral("json"));
    // The key parameter is left out altogether when the installation has none configured.
    if (!ChaveCEP.isEmpty()) q.addQueryItem(QStringLiteral("chave"), ChaveCEP);
    url.setQuery(q);
    net::THttpClient http;
    requisita(http, url.toString(QUrl::FullyEncoded), TimeOutMs);
    if (http.ResultCode() != 200)
        throw Exception(QStringLiteral("Erro HTTP %1 na consulta do CEP").arg(http.ResultCode()));
    const QJsonObject o = objetoJson(http.ResponseBody());
    std::vector<TEnderecoCEP> r;
    const int resultado = inteiro(o.value(QStringLiteral("resultado")), "resultado");
    // A missing or null "resultado" reads as 0 and so ends here with an empty list, not an error.
    if (resultado != 1 && resultado != 2) return r;
    TEnderecoCEP e;
    // The CEP is the one asked for, reduced to digits, not one read from the answer.
    e.CEP = digitos;
    e.Tipo_Logradouro = texto(o.value(QStringLiteral("tipo_logradouro"))).trimmed();
    e.Logradouro = texto(o.value(QStringLiteral("logradouro"))).trimmed();
    e.Bairro = texto(o.value(QStringLiteral("bairro"))).trimmed();
    e.Complemento = texto(o.value(QStringLiteral("complemento"))).trimmed();
    e.Municipio = texto(o.value(QStringLiteral("cidade"))).trimmed();
    e.UF = texto(o.value(QStringLiteral("uf"))).trimmed();
    // BuscaCodigoIbge compares by equality, so city and state are handed over in upper case; the
    // address itself keeps the service's spelling.
    if (conexao) e.IBGE_Municipio = BuscaCodigoIbge(*conexao, e.Municipio.toUpper(), e.UF.toUpper());
    r.push_back(e);
    return r;
}

// For callers that want a value or nothing: by the time nullopt is returned, the user has already
// seen the reason, be it an error or no address.
std::optional<TEnderecoCEP> TDMRotinas::PrimeiroEnderecoCEP(const QString& cep, data::TConnection* conexao) {
    std::vector<TEnderecoCEP> enderecos;
    try {
        enderecos = BuscaCEP(cep, conexao);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
    if (enderecos.empty()) {
        ui::ShowMessage(QStringLiteral("Nenhum Endereço encontrado"));
        return std::nullopt;
    }
    return enderecos.front();
}

// The names are bound as parameters, so a city with an apostrophe, such as "Santa Bárbara
// d'Oeste", needs no quoting.
int BuscaCodigoIbge(data::TConnection& conexao, const QString& cidade, const QString& uf) {
    return data::ExecScalar(conexao,
                            QStringLiteral("SELECT CODIGO FROM CIDADE WHERE DESCRICAO=:DESCRI AND UF=:UF"),
                            {{QStringLiteral("DESCRI"), cidade}, {QStringLiteral("UF"), uf}})
        .toInt();
}

TEstabelecimento::TEstabelecimento(QString urlBase) : urlBase_(std::move(urlBase)) {}

TEstabelecimento::~TEstabelecimento() = default;

// Fills this same object and returns it, so the pointer is not a new object to delete. Any status
// but 200 returns nullptr with the fields untouched; a failed request or an invalid answer raises.
TEstabelecimento* TEstabelecimento::GetDadosEstabelecimento(const QString& ACnpj) {
    QString cnpj = ACnpj;
    // Only the punctuation is removed, so letters stay in the number, whereas BuscaCNPJ keeps
    // digits alone. Whatever else was typed is percent-encoded below and cannot change the path.
    cnpj.remove('.').remove('/').remove('-');
    net::THttpClient http;
    // the number goes in as one encoded path segment
    requisita(http, semBarraFinal(urlBase_) + "/cnpj/" + QString::fromLatin1(QUrl::toPercentEncoding(cnpj)),
              TimeOutMs);
    if (http.ResultCode() != 200) return nullptr;
    const QJsonObject o = objetoJson(http.ResponseBody());
    const QJsonValue natureza = o.value(QStringLiteral("natureza_juridica"));
    const QJsonValue est = o.value(QStringLiteral("estabelecimento"));
    // Both objects are checked before the first field is assigned, so an answer lacking either
    // leaves the object as it was.
    if (!natureza.isObject()) throw Exception(QStringLiteral("Campo \"natureza_juridica\" não encontrado"));
    if (!est.isObject()) throw Exception(QStringLiteral("Campo \"estabelecimento\" não encontrado"));
    const QJsonObject e = est.toObject();

    Natureza_Juridica = inteiro(natureza.toObject().value(QStringLiteral("id")), "natureza_juridica.id");
    Razao_Social = texto(o.value(QStringLiteral("razao_social")));
    Nome_Fantasia = texto(e.value(QStringLiteral("nome_fantasia")));
    const QString inicio = texto(e.value(QStringLiteral("data_inicio_atividade"))).trimmed();
    if (!inicio.isEmpty()) {
        const QStringList p = inicio.split('-');
        // The service's "2020-03-15" is rearranged to "15/03/2020" and parsed. An impossible day
        // such as "2020-02-30", or a text without exactly three parts, gives an invalid date and
        // raises.
        const QDate d = p.size() == 3
                            ? QDate::fromString(p[2] + "/" + p[1] + "/" + p[0], QStringLiteral("dd/MM/yyyy"))
                            : QDate();
        if (!d.isValid()) throw Exception(QStringLiteral("'%1' não é uma data válida").arg(inicio));
        Inicio_Atividade = d;
    }
    const QString tipo = texto(e.value(QStringLiteral("tipo_logradouro")));
    const QString logradouro = texto(e.value(QStringLiteral("logradouro")));
    // A JSON null already comes out of texto as empty; this also covers the word "null" sent as a
    // string. Otherwise the type goes in front: "RUA" and "DAS FLORES" give "RUA DAS FLORES".
    Logradouro = (tipo.trimmed() == QLatin1String("null") || tipo.trimmed().isEmpty())
                     ? logradouro
                     : tipo + " " + logradouro;
    Numero = numeroEndereco(e.value(QStringLiteral("numero")));
    const QString complemento = texto(e.value(QStringLiteral("complemento"))).trimmed();
    Complemento = complemento == QLatin1String("null") ? QString() : complemento;
    Bairro = texto(e.value(QStringLiteral("bairro")));
    CEP = texto(e.value(QStringLiteral("cep")));
    // When "atividade_principal" is missing or not an object, toObject gives an empty one and the
    // code ends up 0.
    Atividade_Principal =
        inteiro(e.value(QStringLiteral("atividade_principal")).toObject().value(QStringLiteral("id")),
                "atividade_principal.id");
    // Cleared first, so a company without state registrations does not keep the previous one's. Of
    // several, the first in the service's order is taken.
    Inscricao_Estadual.clear();
    const QJsonArray ies = e.value(QStringLiteral("inscricoes_estaduais")).toArray();
    if (!ies.isEmpty())
        Inscricao_Estadual = texto(ies.first().toObject().value(QStringLiteral("inscricao_estadual")));
    return this;
}

} // namespace qelt::core
