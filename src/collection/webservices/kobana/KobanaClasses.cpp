#include "collection/webservices/kobana/KobanaClasses.h"

#include "collection/Boleto.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/OAuth.h"
#include "platform/net/HttpClient.h"

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

namespace {

// The integrator's side calls: the API token as bearer, JSON both ways, no client
// certificate and no proxy.
QString ChamarKobana(TVizeBoleto& boleto, const QString& metodo, const QString& url,
                     const QByteArray& corpo) {
    const TVizeWebService& ws = boleto.Configuracoes().WebService();
    net::THttpClient cliente;
    cliente.TimeOut = ws.TimeOut;
    cliente.CABundle = ws.ArquivoCA;
    cliente.Http11 = true;
    cliente.Headers << u"authorization: Bearer "_s + boleto.Cedente().CedenteWS().ClientSecret;
    if (!cliente.Execute(metodo, url, corpo, u"application/json"_s))
        throw qelt::Exception(u"Falha na comunicação com a Kobana (%1): %2"_s.arg(url, cliente.ErrorText()));
    return json::DecodificarResposta(cliente.ResponseBody());
}

QString TextoKobana(const TJson& o, const char* nome) {
    return json::Texto(o, nome);
}

QDateTime DataHoraKobana(const TJson& o, const char* nome) {
    QDateTime d = QDateTime::fromString(json::Texto(o, nome), Qt::ISODateWithMs);
    if (!d.isValid()) d = QDateTime::fromString(json::Texto(o, nome), Qt::ISODate);
    return d;
}

bool BooleanoKobana(const TJson& o, const char* nome) {
    const auto it = o.find(nome);
    return it != o.end() && it->is_boolean() && it->get<bool>();
}

} // namespace

QString TBankBillet::ToJsonString() const {
    TJson o = TJson::object();
    o["bank_billet_account_id"] = bank_billet_account_id;
    o["amount"] = amount;
    json::Add(o, "expire_at", DataISO(expire_at));
    json::Add(o, "customer_person_name", customer_person_name);
    json::Add(o, "customer_cnpj_cpf", customer_cnpj_cpf);
    json::Add(o, "customer_state", customer_state);
    json::Add(o, "customer_city_name", customer_city_name);
    json::Add(o, "customer_zipcode", customer_zipcode);
    json::Add(o, "customer_address", customer_address);
    json::Add(o, "customer_address_complement", customer_address_complement);
    json::Add(o, "customer_address_number", customer_address_number);
    json::Add(o, "customer_email", customer_email);
    json::Add(o, "customer_email_cc", customer_email_cc);
    json::Add(o, "customer_neighborhood", customer_neighborhood);
    o["interest_type"] = interest_type;
    o["interest_days_type"] = interest_days_type;
    o["fine_type"] = fine_type;
    o["discount_type"] = discount_type;
    o["charge_type"] = charge_type;
    o["dispatch_type"] = dispatch_type;
    json::Add(o, "document_type", document_type);
    json::Add(o, "acceptance", acceptance);
    json::Add(o, "our_number", our_number);
    o["prevent_registration"] = prevent_registration;
    o["ignore_email"] = ignore_email;
    o["ignore_sms"] = ignore_sms;
    o["ignore_whatsapp"] = ignore_whatsapp;
    json::Add(o, "pix_txid", pix_txid);
    o["prevent_pix"] = prevent_pix;
    o["instructions_mode"] = instructions_mode;
    o["interest_Percentage"] = interest_Percentage;
    json::Add(o, "instructions", instructions);
    json::Add(o, "document_date", DataISO(document_date));
    json::Add(o, "document_number", document_number);
    return json::Compacto(o);
}

std::unique_ptr<TBankBilletRetJSONList> TBankBilletRetJSONList::FromJsonString(const QString& texto) {
    const TJson lista = TJson::parse(texto.toStdString());
    if (!lista.is_array()) throw qelt::Exception(u"A resposta não é uma lista JSON: "_s + texto.left(200));
    auto r = std::make_unique<TBankBilletRetJSONList>();
    for (const TJson& o : lista) {
        auto b = std::make_unique<TBankBilletRetJSON>();
        b->id = json::Inteiro(o, "id");
        b->uid = TextoKobana(o, "uid");
        b->expire_at = DataPorPosicao(o, "expire_at");
        b->paid_at = DataPorPosicao(o, "paid_at");
        b->description = TextoKobana(o, "description");
        b->status = TextoKobana(o, "status");
        b->registration_status = TextoKobana(o, "registration_status");
        b->customer_person_name = TextoKobana(o, "customer_person_name");
        b->customer_cnpj_cpf = TextoKobana(o, "customer_cnpj_cpf");
        b->customer_address = TextoKobana(o, "customer_address");
        b->customer_state = TextoKobana(o, "customer_state");
        b->customer_neighborhood = TextoKobana(o, "customer_neighborhood");
        b->customer_zipcode = TextoKobana(o, "customer_zipcode");
        b->customer_address_number = TextoKobana(o, "customer_address_number");
        b->customer_address_complement = TextoKobana(o, "customer_address_complement");
        b->customer_phone_number = TextoKobana(o, "customer_phone_number");
        b->customer_email = TextoKobana(o, "customer_email");
        b->customer_email_cc = TextoKobana(o, "customer_email_cc");
        b->customer_ignore_email = BooleanoKobana(o, "customer_ignore_email");
        b->customer_ignore_sms = BooleanoKobana(o, "customer_ignore_sms");
        b->customer_mobile_local_code = json::Inteiro(o, "customer_mobile_local_code");
        b->customer_mobile_number = json::Inteiro(o, "customer_mobile_number");
        b->customer_nickname = TextoKobana(o, "customer_nickname");
        b->customer_notes = TextoKobana(o, "customer_notes");
        b->created_via_api = BooleanoKobana(o, "created_via_api");
        b->customer_city_name = TextoKobana(o, "customer_city_name");
        b->paid_amount = json::Numero(o, "paid_amount");
        b->amount = json::Numero(o, "amount");
        b->url = TextoKobana(o, "url");
        b->meta = TextoKobana(o, "meta");
        b->fine_for_delay = json::Numero(o, "fine_for_delay");
        b->fine_type = int(json::Inteiro(o, "fine_type"));
        b->fine_percentage = json::Numero(o, "fine_percentage");
        b->fine_value = json::Numero(o, "fine_value");
        b->days_for_fine = int(json::Inteiro(o, "days_for_fine"));
        b->late_payment_interest = json::Numero(o, "late_payment_interest");
        b->interest_type = int(json::Inteiro(o, "interest_type"));
        b->interest_daily_value = json::Numero(o, "interest_daily_value");
        b->interest_daily_percentage = json::Numero(o, "interest_daily_percentage");
        b->interest_monthly_percentage = json::Numero(o, "interest_monthly_percentage");
        b->days_for_interest = int(json::Inteiro(o, "days_for_interest"));
        b->discount_type = int(json::Inteiro(o, "discount_type"));
        b->discount_limit_date = DataPorPosicao(o, "discount_limit_date");
        b->discount_value = json::Numero(o, "discount_value");
        b->discount_percentage = json::Numero(o, "discount_percentage");
        b->days_for_revoke = int(json::Inteiro(o, "days_for_revoke"));
        b->notes = TextoKobana(o, "notes");
        b->payment_count = int(json::Inteiro(o, "payment_count"));
        b->bank_billet_account_id = json::Inteiro(o, "bank_billet_account_id");
        b->beneficiary_name = TextoKobana(o, "beneficiary_name");
        b->beneficiary_cnpj_cpf = TextoKobana(o, "beneficiary_cnpj_cpf");
        b->beneficiary_address = TextoKobana(o, "beneficiary_address");
        b->beneficiary_assignor_code = TextoKobana(o, "beneficiary_assignor_code");
        b->guarantor_name = TextoKobana(o, "guarantor_name");
        b->guarantor_cnpj_cpf = TextoKobana(o, "guarantor_cnpj_cpf");
        b->payment_place = TextoKobana(o, "payment_place");
        b->instructions = TextoKobana(o, "instructions");
        b->document_date = DataPorPosicao(o, "document_date");
        b->document_type = TextoKobana(o, "document_type");
        b->document_number = TextoKobana(o, "document_number");
        b->acceptance = TextoKobana(o, "acceptance");
        b->processed_our_number = TextoKobana(o, "processed_our_number");
        b->processed_our_number_raw = TextoKobana(o, "processed_our_number_raw");
        b->bank_contract_slug = TextoKobana(o, "bank_contract_slug");
        b->agency_number = TextoKobana(o, "agency_number");
        b->agency_digit = TextoKobana(o, "agency_digit");
        b->account_number = TextoKobana(o, "account_number");
        b->account_digit = TextoKobana(o, "account_digit");
        b->line = TextoKobana(o, "line");
        b->barcode = TextoKobana(o, "barcode");
        b->updated_at = DataHoraKobana(o, "updated_at");
        b->issued_at = DataHoraKobana(o, "issued_at");
        r->AddItem(std::move(b));
    }
    return r;
}

TJson TSerializadorParametrosEnvioERetornoBankBilletJSON::Serializar(TVizeBoleto& boleto) {
    const TVizeCedente& c = boleto.Cedente();
    TJson p = TJson::object();
    p["Banco"] = boleto.Banco().Numero();
    json::Add(p, "Nome", c.Nome);
    json::Add(p, "FantasiaCedente", c.FantasiaCedente);
    json::Add(p, "CodigoCedente", c.CodigoCedente);
    json::Add(p, "CodigoTransmissao", c.CodigoTransmissao);
    json::Add(p, "Agencia", c.Agencia());
    json::Add(p, "AgenciaDigito", c.AgenciaDigito);
    json::Add(p, "Conta", c.Conta());
    json::Add(p, "ContaDigito", c.ContaDigito);
    json::Add(p, "Modalidade", c.Modalidade);
    json::Add(p, "Convenio", c.Convenio);
    p["TipoDocumento"] = int(c.TipoDocumento);
    p["TipoCarteira"] = int(c.TipoCarteira);
    p["ResponEmissao"] = int(c.ResponEmissao);
    p["CaracTitulo"] = int(c.CaracTitulo);
    json::Add(p, "CNPJCPF", c.CNPJCPF());
    p["TipoInscricao"] = int(c.TipoInscricao());
    json::Add(p, "Logradouro", c.Logradouro);
    json::Add(p, "NumeroRes", c.NumeroRes);
    json::Add(p, "Complemento", c.Complemento);
    json::Add(p, "Bairro", c.Bairro);
    json::Add(p, "Cidade", c.Cidade);
    json::Add(p, "UF", c.UF);
    json::Add(p, "CEP", c.CEP);
    json::Add(p, "Telefone", c.Telefone);
    json::Add(p, "DigitoVerificadorAgenciaConta", c.DigitoVerificadorAgenciaConta);
    p["IdentDistribuicao"] = int(c.IdentDistribuicao);
    json::Add(p, "Operacao", c.Operacao);
    if (!c.PIX.Chave.isEmpty()) {
        TJson pix = TJson::object();
        pix["TipoChavePIX"] = int(c.PIX.TipoChavePIX);
        json::Add(pix, "Chave", c.PIX.Chave);
        p["PIX"] = pix;
    }
    TJson o = TJson::object();
    o["payload"] = p;
    return o;
}

void TSerializadorParametrosEnvioERetornoBankBilletJSON::Desserializar(const QString& texto,
                                                                       TRetornoCarteira& carteira) {
    const TJson resposta = json::LerObjeto(texto);
    const TJson& dados = json::Objeto(resposta, "data");
    carteira.IDCarteira = json::Inteiro(dados, "bank_billet_account_id");
    carteira.UIDConta = json::Texto(dados, "account_uid");
}

void TSerializadorParametrosEnvioERetornoBankBilletJSON::DesserializarConsulta(const QString& texto,
                                                                               TConsultaBoleto& consulta) {
    const TJson lista = TJson::parse(texto.toStdString());
    if (!lista.is_array()) throw qelt::Exception(u"A resposta não é uma lista JSON: "_s + texto.left(200));
    consulta.EncontrouBoleto = !lista.empty();
    consulta.IDBoleto = lista.empty() ? 0 : json::Inteiro(lista.front(), "id");
}

TRetornoCarteira::TRetornoCarteira(TVizeBoleto& boleto, const QString& url) : URL(url) {
    const QByteArray corpo =
        json::Compacto(TSerializadorParametrosEnvioERetornoBankBilletJSON::Serializar(boleto)).toUtf8();
    TSerializadorParametrosEnvioERetornoBankBilletJSON::Desserializar(
        ChamarKobana(boleto, u"POST"_s, URL + u"/v2/vize/accounts/find_or_create"_s, corpo), *this);
}

TConsultaBoleto::TConsultaBoleto(TVizeBoleto& boleto, const QString& url, TVizeTitulo& titulo,
                                 qint64 idCarteira)
    : URL(url) {
    QString nosso;
    for (const QChar c : boleto.Banco().MontarCampoNossoNumero(&titulo).trimmed())
        if (c.isLetterOrNumber()) nosso += c;
    const QString endereco = URL + u"/v1/bank_billets?bank_billet_account_id="_s +
                             QString::number(idCarteira) + u"&processed_our_number_raw="_s + nosso;
    TSerializadorParametrosEnvioERetornoBankBilletJSON::DesserializarConsulta(
        ChamarKobana(boleto, u"GET"_s, endereco, {}), *this);
}

} // namespace qelt::collection::webservices
