// Santander returns: the frame's CNAB 240 and CNAB 400 readers with Santander's positions,
// its beneficiary header, payer, occurrences with motives and the PIX segment Y.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/santander/BancoSantander.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// As every layout of the frame: a document the beneficiary refuses is not taken.
void GuardarDocumentoSantander(TVizeCedente& cedente, const QString& documento) {
    try {
        // Only the library's own exception is swallowed, so that reading goes on with the agency
        // and account; any other still reaches the caller.
        cedente.SetCNPJCPF(documento);
    } catch (const EVizeBoleto&) {
    }
}

} // namespace

void TVizeBancoSantander::ConferirBancoRetorno240(const QStringList& ARetorno) {
    // An unreadable bank field becomes -1 and is refused like a foreign bank. The list must hold
    // at least the header line, as its first entry is read without a test.
    if (StrToIntDef(Ler(ARetorno[0], u"RetornoHeader240", u"banco"), -1) != fpNumero)
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno do banco"_s +
                              u"\r\n"_s + fpNome);
}

void TVizeBancoSantander::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeCedente& c = Cedente();
    auto campo = [&ARetorno, this](QStringView chave) {
        return Ler(ARetorno[0], u"RetornoHeader240", chave).toString();
    };
    // The inscription type decides which positions hold the document. Anything but "1" is read as
    // a company.
    const bool cpf = campo(u"cedente.tipo_inscricao") == u"1";
    const QString documento = campo(cpf ? u"cedente.cpf" : u"cedente.cnpj");
    const QString agencia = campo(u"agencia");
    const QString conta = PadLeft(OnlyNumber(campo(u"conta")), fpTamanhoConta, u'0');
    // Runs before the beneficiary is touched, so if it throws, the registered data stays as it
    // was.
    ValidarDadosRetorno(agencia, conta, documento);
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    GuardarDocumentoSantander(c, documento);
    c.SetAgencia(agencia);
    c.AgenciaDigito = campo(u"agencia.dv");
    c.SetConta(conta);
    c.ContaDigito = campo(u"conta.dv");
    c.CodigoCedente = campo(u"cedente.codigo");
    c.Nome = campo(u"cedente.nome");
}

void TVizeBancoSantander::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    auto campo = [&ALinha, this](QStringView chave) { return Ler(ALinha, u"RetornoT", chave).toString(); };
    // Back to the remittance width after every detail, whatever the complete-number option read.
    fpTamanhoMaximoNossoNum = 12;
    const bool cpf = campo(u"sacado.tipo_inscricao") == u"1";
    t.Sacado.Pessoa = cpf ? pFisica : pJuridica;
    t.Sacado.CNPJCPF = campo(cpf ? u"sacado.cpf" : u"sacado.documento").trimmed();
    t.Sacado.NomeSacado = campo(u"sacado.nome").trimmed();
    // The type comes from the layout's table; codes outside both lists stay "other occurrences".
    t.OcorrenciaOriginal.Tipo = toRetornoOutrasOcorrencias;
    // The lists below compare text, so the leading zero counts: "03" matches and "3" would not.
    const QString cod = campo(u"ocorrencia");
    static const QStringList kComMotivos{u"03"_s, u"06"_s, u"09"_s, u"17"_s, u"26"_s, u"30"_s};
    static const QStringList kSemMotivos{u"02"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"04"_s, u"05"_s,
                                         u"19"_s, u"20"_s, u"23"_s, u"24"_s, u"25"_s, u"27"_s, u"28"_s,
                                         u"29"_s, u"32"_s, u"35"_s, u"36"_s, u"37"_s};
    const bool comMotivos = kComMotivos.contains(cod);
    // An unlisted code stops here with the type set above and no motives, even if the code table
    // knows it.
    if (!comMotivos && !kSemMotivos.contains(cod)) return;
    // Codes of both lists get their type, but only those of the first go on to the motives. There
    // the field could be misread as motives that do not apply.
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(cod.toInt());
    if (!comMotivos) return;
    const QStringView motivos = Ler(ALinha, u"RetornoT", u"motivos");
    for (int k = 0; k < 5; ++k) {
        // The field holds five motives of two characters each. "0312000000" yields 03 and 12;
        // zeros, blanks and text that is not a number are skipped.
        const QString motivo = motivos.mid(2 * k, 2).toString();
        const int valor = StrToIntDef(motivo, 0);
        if (valor <= 0) continue;
        AdicionarMotivo(t, motivo, valor);
    }
}

bool TVizeBancoSantander::LerSegmentoAdicional240(QChar segmento, const QString& ALinha,
                                                  TVizeTitulo* ATitulo) {
    // every Y is the layout's; only Y-03 carries what the title keeps
    if (segmento != u'Y') return false;
    // Other kinds of Y count as recognised, though nothing is taken from them.
    if (Ler(ALinha, u"RetornoY", u"registro_opcional") != u"03") return true;
    const QString url = Ler(ALinha, u"RetornoY", u"pix.url").trimmed().toString();
    const QString txId = Ler(ALinha, u"RetornoY", u"pix.txid").trimmed().toString();
    // Address and transaction id are needed together; with one missing, the title's QR code is
    // left alone.
    if (!url.isEmpty() && !txId.isEmpty()) ATitulo->QrCode()->PIXQRCodeDinamico(url, txId, ATitulo);
    return true;
}

void TVizeBancoSantander::ConferirBancoRetorno400(const QStringList& ARetorno) {
    const int banco = StrToIntDef(Ler(ARetorno[0], u"RetornoHeader400", u"banco"), -1);
    // Two bank numbers are accepted here, the class's own and 353, whereas the CNAB 240 check
    // accepts only the first. An unreadable field is -1 and matches neither.
    if (banco != fpNumero && banco != 353)
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
}

void TVizeBancoSantander::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    auto cabecalho = [&ARetorno, this](QStringView chave) {
        return Ler(ARetorno[0], u"RetornoHeader400", chave).toString();
    };
    // Inscription, agency and account are read from the first detail, not from the header. With
    // only a header, value(1) gives an empty line instead of failing.
    const QString d = ARetorno.value(1);
    auto detalhe = [&d, this](QStringView chave) { return Ler(d, u"Retorno400", chave).toString(); };
    boleto.DataArquivo = DataDDMMYY(cabecalho(u"arquivo.data"));
    // The credit date of the whole file is set to the file's date; each title gets its own in
    // LerDetalheRetorno400.
    boleto.DataCreditoLanc = boleto.DataArquivo;
    boleto.NumeroArquivo = StrToIntDef(cabecalho(u"arquivo.numero"), 0);
    // Compared as a number, so "01" and "1" both mean a person.
    const bool cpf = StrToIntDef(detalhe(u"cedente.tipo_inscricao"), 0) == 1;
    const QString documento = detalhe(cpf ? u"cedente.cpf" : u"cedente.cnpj");
    const QString agencia = detalhe(u"agencia").trimmed();
    // The account is split over two fields of the detail, joined here before padding: 1234567 and
    // 8 give 00012345678. Padding the parts separately would put zeros inside the number.
    const QString conta =
        PadLeft(OnlyNumber(detalhe(u"conta").trimmed() + detalhe(u"conta.final")), 11, u'0');
    ValidarDadosRetorno(agencia, conta, documento);
    c.Nome = cabecalho(u"cedente.nome").trimmed();
    c.CodigoCedente = cabecalho(u"cedente.codigo");
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    GuardarDocumentoSantander(c, documento);
    c.SetAgencia(agencia);
    // The agency digit is fixed at "0" here, replacing the one the beneficiary had.
    c.AgenciaDigito = u"0"_s;
    c.SetConta(conta);
    c.ContaDigito = detalhe(u"conta.dv");
}

QStringView TVizeBancoSantander::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*,
                                                       const TLeitura400&) {
    // Seven digits, or eight when the complete number is asked for. Unlike the CNAB 240 reader,
    // this one leaves the shared width alone.
    return Ler(ALinha, u"Retorno400", u"titulo.nosso_numero")
        .left(VIZeBoleto().LerNossoNumeroCompleto ? 8 : 7);
}

void TVizeBancoSantander::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                               const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    auto campo = [&ALinha, this](QStringView chave) { return Ler(ALinha, u"Retorno400", chave); };
    t.EspecieDoc = CodEspecieDocToTipo(campo(u"titulo.especie").toString());
    // Both amounts are whole cents, added before the division: 150 and 25 give 1.75. An unreadable
    // field counts as zero.
    t.ValorMoraJuros =
        (StrToInt64Def(campo(u"juros.atraso"), 0) + StrToInt64Def(campo(u"juros.encargos"), 0)) / 100.0;
    // Only "N" means not accepted; a blank is read as accepted.
    t.Aceite = campo(u"titulo.aceite") == u"N" ? atNao : atSim;
    const QString credito = campo(u"credito.data").toString();
    // A field of zeros or blanks means no credit yet and gives an invalid date, which also clears
    // one the title had.
    t.DataCredito = StrToInt64Def(credito, 0) != 0 ? DataDDMMYY(credito) : QDate();
    t.Sacado.NomeSacado = campo(u"sacado.nome").toString();
    // The quantity only decides whether motives are read at all; the loop then looks at all three
    // places.
    if (StrToIntDef(campo(u"motivos.quantidade"), 0) > 0) {
        const QStringView motivos = campo(u"motivos");
        for (int k = 0; k < 3; ++k) {
            const QString motivo = motivos.mid(3 * k, 3).toString();
            // Motives are three characters wide here, against two in CNAB 240, and only a blank
            // place is skipped. Text that is not a number is still added, with the value 0.
            if (motivo == u"   ") continue;
            AdicionarMotivo(t, motivo, StrToIntDef(motivo, 0));
        }
    }
}

} // namespace qelt::collection
