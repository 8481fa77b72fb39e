#pragma once
#include "collection/webservices/JsonBoletoWS.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace qelt::collection {
class TVizeBoleto;
class TVizeTitulo;
} // namespace qelt::collection

// The data the Kobana boleto integrator takes and returns: its JSON keys are these names.
namespace qelt::collection::webservices {

// A boleto sent to the integrator for registration.
struct TBankBillet {
    qint64 bank_billet_account_id = 0;
    double amount = 0;
    QDate expire_at;
    QString customer_person_name, customer_cnpj_cpf, customer_state, customer_city_name, customer_zipcode,
        customer_address, customer_address_complement, customer_address_number, customer_email,
        customer_email_cc, customer_neighborhood;
    int interest_type = 0, interest_days_type = 0, fine_type = 0, discount_type = 0, charge_type = 0,
        dispatch_type = 0;
    QString document_type, acceptance, our_number;
    bool prevent_registration = false, ignore_email = false, ignore_sms = false, ignore_whatsapp = false;
    QString pix_txid;
    bool prevent_pix = false;
    int instructions_mode = 0;
    double interest_Percentage = 0;
    QString instructions;
    QDate document_date;
    QString document_number;

    // Every member, in this order, compact.
    QString ToJsonString() const;
};

// A boleto as the integrator returns it (the members its answers are read into).
struct TBankBilletRetJSON {
    qint64 id = 0;
    QString uid;
    QDate expire_at, paid_at;
    QString description, status, registration_status;
    QString customer_person_name, customer_cnpj_cpf, customer_address, customer_state, customer_neighborhood,
        customer_zipcode, customer_address_number, customer_address_complement, customer_phone_number,
        customer_email, customer_email_cc;
    bool customer_ignore_email = false, customer_ignore_sms = false;
    qint64 customer_mobile_local_code = 0, customer_mobile_number = 0;
    QString customer_nickname, customer_notes;
    bool created_via_api = false;
    QString customer_city_name;
    double paid_amount = 0, amount = 0;
    QString url, meta;
    double fine_for_delay = 0;
    int fine_type = 0;
    double fine_percentage = 0, fine_value = 0;
    int days_for_fine = 0;
    double late_payment_interest = 0;
    int interest_type = 0;
    double interest_daily_value = 0, interest_daily_percentage = 0, interest_monthly_percentage = 0;
    int days_for_interest = 0;
    int discount_type = 0;
    QDate discount_limit_date;
    double discount_value = 0, discount_percentage = 0;
    int days_for_revoke = 0;
    QString notes;
    int payment_count = 0;
    qint64 bank_billet_account_id = 0;
    QString beneficiary_name, beneficiary_cnpj_cpf, beneficiary_address, beneficiary_assignor_code,
        guarantor_name, guarantor_cnpj_cpf, payment_place, instructions;
    QDate document_date;
    QString document_type, document_number, acceptance, processed_our_number, processed_our_number_raw,
        bank_contract_slug, agency_number, agency_digit, account_number, account_digit;
    QString line, barcode;
    QDateTime updated_at, issued_at;
};

// The boletos of a list answer, owned.
struct TBankBilletRetJSONList {
    std::vector<std::unique_ptr<TBankBilletRetJSON>> FList;
    void AddItem(std::unique_ptr<TBankBilletRetJSON> item) { FList.push_back(std::move(item)); }
    // The boletos of a JSON array, in answer order; a text that is no array raises.
    static std::unique_ptr<TBankBilletRetJSONList> FromJsonString(const QString& texto);
};

// The beneficiary's account at the integrator, found or created at once by the constructor.
class TRetornoCarteira {
public:
    TRetornoCarteira(TVizeBoleto& boleto, const QString& url);
    QString UIDConta;
    qint64 IDCarteira = 0;
    int CodBanco = 0;
    QString URL;
};

// Whether the title's boleto is registered at the integrator already, asked at once by the
// constructor; IDBoleto is the integrator's id of the one found.
class TConsultaBoleto {
public:
    TConsultaBoleto(TVizeBoleto& boleto, const QString& url, TVizeTitulo& titulo, qint64 idCarteira);
    bool EncontrouBoleto = false;
    qint64 IDBoleto = 0;
    QString URL;
};

class TSerializadorParametrosEnvioERetornoBankBilletJSON {
public:
    // {"payload": {...}} of the component's beneficiary.
    static json::TJson Serializar(TVizeBoleto& boleto);
    static void Desserializar(const QString& texto, TRetornoCarteira& carteira);
    static void DesserializarConsulta(const QString& texto, TConsultaBoleto& consulta);
};

} // namespace qelt::collection::webservices
