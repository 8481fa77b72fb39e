/*
 * Reads Sicredi's return files, in the 240 and 400 layouts, into the beneficiary and the titles.
 * Every value is taken from a line by record name and field key, then converted and stored. The
 * header methods check the file against the bank or the beneficiary and then replace the shared
 * beneficiary's data, while the others work on one line and, where they need it, the title passed
 * with it. The title must already have its occurrence when the reasons are read, because their
 * descriptions depend on it, and in the 400 layout its carteira too, because that decides which
 * fields apply.
 */
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/sicredi/BancoSicredi.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// A document whose check digits fail (seen in the bank's own samples) must not cost the
// titles of the file: the beneficiary keeps the one it had.
void DocumentoSicredi(TVizeCedente& c, const QString& documento) {
    // Only EVizeBoleto is swallowed; any other exception still reaches the caller and stops the
    // reading.
    try {
        c.SetCNPJCPF(documento);
    } catch (const EVizeBoleto&) {
    }
}

} // namespace

// The list needs at least one line, since the first is read without a check. A bank field that is
// not a number becomes -1 and so fails the comparison too.
void TVizeBancoSicredi::ConferirBancoRetorno240(const QStringList& ARetorno) {
    if (StrToIntDef(Ler(ARetorno[0], u"RetornoHeader240", u"banco"), -1) != fpNumero)
        throw qelt::Exception(u"\""_s + VIZeBoleto().NomeArqRetorno +
                              u"\" não é um arquivo de retorno do(a) "_s + fpNome.toUpper());
}

void TVizeBancoSicredi::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    auto campo = [&](QStringView chave) { return Ler(header, u"RetornoHeader240", chave).toString(); };
    // The type has to be settled before the document is read, because it selects the CNPJ or the
    // CPF field. When the beneficiary is not to be taken from the file, the type it already has
    // makes that choice.
    if (boleto.LeCedenteRetorno)
        c.SetTipoInscricao(StrToIntDef(campo(u"cedente.tipo_inscricao"), 0) == 1 ? pFisica : pJuridica);
    const QString documento = campo(c.TipoInscricao() == pJuridica ? u"cedente.cnpj" : u"cedente.cpf");
    const QString codigo = campo(u"cedente.codigo");
    const QString agencia = campo(u"agencia");
    // value(1) gives an empty line instead of failing when the file has nothing after its header.
    const QString credito = Ler(ARetorno.value(1), u"RetornoHeaderLote240", u"credito.data").toString();
    // A day that is "00" or blank means no credit date, and the one already in the boleto stays.
    if (credito.left(2) != u"00" && !credito.left(2).trimmed().isEmpty())
        boleto.DataCreditoLanc = DataDDMMYYYY(credito);

    // This runs while the beneficiary still has its own agency and code, since the lines below
    // overwrite them with the file's.
    ValidarDadosRetorno(agencia, codigo, QString(), true);
    c.Nome = campo(u"cedente.nome").trimmed();
    // A document that starts with ten zeros is treated as not filled in, so it does not replace
    // the beneficiary's.
    if (!documento.startsWith(u"0000000000"_s)) DocumentoSicredi(c, documento);
    c.CodigoCedente = codigo;
    c.SetAgencia(agencia);
    c.AgenciaDigito = OnlyNumber(campo(u"agencia.dv"));
    c.SetConta(campo(u"conta"));
    c.ContaDigito = campo(u"conta.dv");
    c.SetTipoInscricao(pJuridica);
}

// Takes the first 8 characters unless the whole number is asked for. The result is a view that
// owns no text, so the line must outlive it.
QStringView TVizeBancoSicredi::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    return Ler(ALinha, u"RetornoT", u"titulo.nosso_numero")
        .left(VIZeBoleto().LerNossoNumeroCompleto ? fpTamanhoMaximoNossoNum : 8)
        .trimmed();
}

QStringView TVizeBancoSicredi::SeuNumeroRetorno240(const QString& ALinha) {
    return Ler(ALinha, u"RetornoT", u"titulo.seu_numero").trimmed();
}

QStringView TVizeBancoSicredi::NumeroDocumentoRetorno240(const QString& ALinha) {
    return Ler(ALinha, u"RetornoT", u"titulo.numero_documento").trimmed();
}

// Fills in the payer and the list of reasons from segment T. The occurrence must be set in the
// title beforehand, as it is passed along to describe each reason.
void TVizeBancoSicredi::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    TVizeSacado& s = t.Sacado;
    const QStringView pessoa = Ler(ALinha, u"RetornoT", u"sacado.tipo_inscricao");
    s.Pessoa = pessoa == u"1" ? pFisica : (pessoa == u"2" ? pJuridica : pOutras);
    // The person's kind selects which slice of the document field is read, so it has to be set
    // first.
    s.CNPJCPF = Ler(ALinha, u"RetornoT",
                    s.Pessoa == pFisica ? u"sacado.cpf"
                                        : (s.Pessoa == pJuridica ? u"sacado.cnpj" : u"sacado.documento"))
                    .toString();
    s.NomeSacado = Ler(ALinha, u"RetornoT", u"sacado.nome").trimmed().toString();
    const QStringView motivos = Ler(ALinha, u"RetornoT", u"motivos");
    // Reasons are packed two characters each: "03  07" gives "03" and "07". A blank pair is passed
    // over without ending the loop, and both lists grow together, so a reason and its description
    // share an index.
    for (qsizetype i = 0; i < motivos.size(); i += 2) {
        const QString motivo = motivos.mid(i, 2).trimmed().toString();
        if (motivo.isEmpty()) continue;
        t.MotivoRejeicaoComando << motivo;
        t.DescricaoMotivoRejeicaoComando << CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo);
    }
}

// Segment U: a blank credit date is the occurrence date.
void TVizeBancoSicredi::DefineCanalLiquidacaoRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) {
    // Only the day is tested, so "00" does not count as blank. The occurrence date must already be
    // in the title, or there is nothing useful to copy.
    if (Ler(ALinha, u"RetornoU", u"credito.data").left(2).trimmed().isEmpty())
        ATitulo->DataCredito = ATitulo->DataOcorrencia;
}

// The result tells whether the segment belongs here, not whether it held data: a Y segment without
// a PIX location changes nothing and still gives true.
bool TVizeBancoSicredi::LerSegmentoAdicional240(QChar segmento, const QString& ALinha, TVizeTitulo* ATitulo) {
    if (segmento != u'Y') return false;
    const QString local = Ler(ALinha, u"RetornoY", u"pix.local").trimmed().toString();
    const QString txId = Ler(ALinha, u"RetornoY", u"pix.txid").trimmed().toString();
    if (!local.isEmpty()) ATitulo->QrCode()->PIXQRCodeDinamico(local, txId, ATitulo);
    return true;
}

namespace {

bool CarteiraRegistradaSicredi(const QString& carteira) {
    return carteira == u"1" || carteira == u"A";
}

// Looks the table up backwards, from the letter in the second column to the code in the first. If
// several codes share a letter the first row wins; a blank letter gives "OS", and an unknown one
// keeps the title's present kind.
QString EspecieLidaSicredi(const QString& letra, const QString& atual) {
    if (letra.isEmpty()) return u"OS"_s;
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"sicredi", u"Especies400"))
        if (QAnyStringView::equal(letra, QLatin1StringView(l[1]))) return QString::fromLatin1(l[0]);
    return atual;
}

} // namespace

void TVizeBancoSicredi::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    auto campo = [&](QStringView chave) {
        return Ler(header, u"RetornoHeader400", chave).trimmed().toString();
    };
    const QString codigo = campo(u"cedente.codigo");
    QString documento = campo(u"cedente.documento");
    // The check comes before anything is stored, so a refused file leaves the boleto and the
    // beneficiary untouched. It is skipped when the beneficiary is to be read from the file.
    if (!boleto.LeCedenteRetorno && codigo != OnlyNumber(c.CodigoCedente))
        throw qelt::Exception(u"Agencia\\Conta do arquivo inválido"_s);
    // A file number that cannot be read becomes 0, and an unreadable date leaves DataArquivo
    // invalid rather than keeping the earlier one.
    boleto.NumeroArquivo = StrToIntDef(Ler(header, u"RetornoHeader400", u"arquivo.numero"), 0);
    boleto.DataArquivo =
        QDate::fromString(Ler(header, u"RetornoHeader400", u"arquivo.data").toString(), u"yyyyMMdd"_s);

    c.SetTipoInscricao(pJuridica);
    if (!documento.startsWith(u"0000000000"_s)) {
        // The field has room for a CNPJ, so one that fails as a CNPJ is taken as a CPF with three
        // characters in front: "00012345678901" becomes "12345678901", and the type changes with
        // it.
        if (!ValidarCNPJ(documento)) {
            documento = documento.mid(3, 11);
            c.SetTipoInscricao(pFisica);
        }
        DocumentoSicredi(c, documento);
    }
    c.CodigoCedente = codigo;
}

// A registered carteira's number loses its digit unless the whole number is asked for.
QStringView TVizeBancoSicredi::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                     const TLeitura400&) {
    const QStringView nosso = Ler(ALinha, u"Retorno400", u"titulo.nosso_numero");
    // The carteira must be known before this is called. An unregistered title always gets the
    // whole field.
    if (!CarteiraRegistradaSicredi(ATitulo->Carteira()) || VIZeBoleto().LerNossoNumeroCompleto) return nosso;
    return nosso.left(fpTamanhoMaximoNossoNum - 1);
}

// The registered fields come first, then the credit date, then either the answer to an instruction
// or the reasons.
void TVizeBancoSicredi::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                             const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    auto campo = [&](QStringView chave) { return Ler(ALinha, u"Retorno400", chave); };
    if (CarteiraRegistradaSicredi(t.Carteira())) {
        const QDate vencimento = DataDDMMYY(campo(u"registrada.vencimento").toString());
        // An unreadable due date leaves the title's own in place.
        if (vencimento.isValid()) t.SetVencimento(vencimento);
        t.EspecieDoc = EspecieLidaSicredi(campo(u"registrada.especie").trimmed().toString(), t.EspecieDoc);
        // Amounts come in cents without a separator, so "1250" is 12.50; text that is not a number
        // counts as 0.
        t.ValorDespesaCobranca = StrToInt64Def(campo(u"registrada.despesa_cobranca"), 0) / 100.0;
        t.ValorOutrasDespesas = StrToInt64Def(campo(u"registrada.outras_despesas"), 0) / 100.0;
    }
    const QString credito = campo(u"credito.data_aaaammdd").toString();
    // Zeros or blanks in the field keep the credit date the title already has.
    if (StrToInt64Def(credito, 0) != 0) t.DataCredito = QDate::fromString(credito, u"yyyyMMdd"_s);

    // Occurrence 19 brings a single answer letter instead of reason codes, so the method returns
    // before they are read. Any letter but "A" is described as "D - Desprezado", while the letter
    // itself is stored as it came.
    if (StrToIntDef(campo(u"ocorrencia"), 0) == 19) {
        const QString resposta = campo(u"instrucao.resposta").toString();
        t.MotivoRejeicaoComando << resposta;
        t.DescricaoMotivoRejeicaoComando << (resposta == u"A" ? u"A - Aceito"_s : u"D - Desprezado"_s);
        return;
    }
    const QStringView motivos = campo(u"motivos");
    // A registered title has up to five two-character reasons, any other title one.
    const int quantos = CarteiraRegistradaSicredi(t.Carteira()) ? 5 : 1;
    for (int i = 0; i < quantos; ++i) {
        const QString motivo = motivos.mid(i * 2, 2).toString();
        // The first pair is recorded even when it is "00" or blank, so the title always gets at
        // least one entry. "0003000000" therefore gives "00" and "03", with the later zeros
        // dropped.
        if (i > 0 && (motivo == u"00" || motivo.trimmed().isEmpty())) continue;
        t.MotivoRejeicaoComando << motivo;
        t.DescricaoMotivoRejeicaoComando << CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo);
    }
}

// A PIX line before any title has nowhere to go and is skipped.
bool TVizeBancoSicredi::LerLinhaAdicional400(QChar tipo, const QString& ALinha, TVizeTitulo* ATitulo) {
    // False leaves the line to the caller; true means it was dealt with here, even when there was
    // no QR code to fill.
    if (tipo != u'8') return false;
    TVizeBoletoPIXQRCode* qr = ATitulo ? ATitulo->QrCode() : nullptr;
    if (!qr) return true;
    qr->emv = Ler(ALinha, u"RetornoPix400", u"pix.emv").toString();
    qr->txId = Ler(ALinha, u"RetornoPix400", u"pix.txid").toString();
    qr->url = Ler(ALinha, u"RetornoPix400", u"pix.url").toString();
    return true;
}

} // namespace qelt::collection
