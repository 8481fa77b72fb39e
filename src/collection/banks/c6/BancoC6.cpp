// C6 Bank: free field and digits, the 710-position CNAB 400 remittance, its return and the
// bank's code tables.
#include "collection/banks/c6/BancoC6.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoC6, cobBancoC6);

namespace {

// The messages' lines trimmed and joined by one blank.
QString MensagensJuntasC6(const QStringList& linhas) {
    // An empty list gives an empty text. A blank message still brings its separator, so two blanks
    // may meet in the middle.
    QStringList aparadas;
    for (const QString& l : linhas)
        aparadas << l.trimmed();
    return aparadas.join(u' ');
}

} // namespace

TVizeBancoC6::TVizeBancoC6(TVizeBanco* AOwner) : TVizeBancoPlataformaC6(AOwner, u"c6") {}

// The number alone, at ten digits, without its check digit.
QString TVizeBancoC6::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return CampoN(ATitulo->NossoNumero(), 10);
}

// The conversion drops leading zeros, so "000123" shows as "123"; a code that isn't a number shows
// as 0.
QString TVizeBancoC6::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + u" / "_s + QString::number(StrToInt64Def(c.CodigoCedente, 0));
}

void TVizeBancoC6::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB registro(RegistroDaPasta(u"Header400"), Fontes(nullptr, NumeroRemessa));
    // Modalidade "2" sends twelve zeros in place of the account; otherwise the account and its
    // digit share the twelve positions.
    registro.Campo(u"conta",
                   c.Modalidade == u"2" ? QString(12, u'0') : CampoN(c.Conta() + c.ContaDigito, 12));
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

// Adds one or two lines per title, depending on the length of its messages.
void TVizeBancoC6::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    // The first 30 characters of the messages go into the detail and the rest into the
    // message record; the title keeps its messages, so a second file comes out the same.
    const QString juntas = MensagensJuntasC6(t.Mensagem);
    PlataformaC6::TVariacao710 v;
    v.empresa = CampoN(c.Conta() + c.ContaDigito, 12);
    // Only carteira 20 carries the bank's number here; any other, or one that isn't numeric, sends
    // zeros.
    v.bancoCarteira = StrToIntDef(t.Carteira(), 0) == 20 ? u"336"_s : u"000"_s;
    v.aceite = u"N"_s;
    v.mensagem = juntas.left(30);
    v.multa = RoundHalfEven(CalcularPadraoMulta(&t));
    // The sequence is the line's place in the file, taken before the append: after the header
    // alone, the size is 1 and the detail gets 2.
    aRemessa.append(MaiusculasAZ(PlataformaC6::Detalhe710(*this, t, v, qint64(aRemessa.size() + 1))));
    // A joined text of 45 characters leaves 15 for the message record, which takes the next
    // sequence; with 30 or fewer, mid returns an empty string and no record is added.
    const QString resto = juntas.mid(30);
    if (!resto.isEmpty())
        aRemessa.append(MaiusculasAZ(PlataformaC6::Mensagem400(t, resto, qint64(aRemessa.size() + 1))));
}

// Joins the whole text without trimming, unlike the remittance path, and numbers the record one
// after nRegistro. No messages give an empty result.
QString TVizeBancoC6::MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) {
    const QString texto = ATitulo->Mensagem.join(u' ');
    if (texto.isEmpty()) return {};
    return MaiusculasAZ(PlataformaC6::Mensagem400(*ATitulo, texto, nRegistro + 1));
}

// A motive without a text of its own is shown by number: "12" gives "0012 - Outros Motivos". A
// motive that isn't numeric counts as 0.
QString TVizeBancoC6::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                   const QString& CodMotivo) {
    const int codigo = StrToIntDef(CodMotivo, 0);
    const QString texto = PlataformaC6::Motivo(TipoOcorrencia, codigo);
    return texto.isEmpty() ? CampoZ(codigo, 4) + u" - Outros Motivos"_s : texto;
}

// The beneficiary's data is split between the header and the first detail, so both lines are read.
// The list must have at least the header; without a detail, value(1) gives an empty line.
void TVizeBancoC6::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    const QString primeiro = ARetorno.value(1);
    const auto cabecalho = [&](QStringView chave) {
        return Ler(header, u"RetornoHeader400", chave).toString();
    };
    const auto detalhe = [&](QStringView chave) { return Ler(primeiro, u"Retorno400", chave).toString(); };
    // A blank or zero date leaves the previous DataArquivo in place.
    if (const QString data = cabecalho(u"arquivo.data"); StrToInt64Def(data, 0) > 0)
        boleto.DataArquivo = DataDDMMYY(data);
    boleto.NumeroArquivo = StrToIntDef(cabecalho(u"arquivo.numero"), 0);
    // Only 1 means a person; any other value, or a missing detail, counts as a company.
    const TVizePessoa tipo = StrToIntDef(detalhe(u"cedente.tipo_inscricao"), 0) == 1 ? pFisica : pJuridica;
    const QString codigoArquivo = cabecalho(u"cedente.codigo").trimmed();
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = cabecalho(u"cedente.nome").trimmed();
        // The kind first, so that the document is checked as what it is.
        cedente.SetTipoInscricao(tipo);
        cedente.SetCNPJCPF(detalhe(u"cedente.documento").trimmed());
        cedente.CodigoCedente = codigoArquivo;
        cedente.SetAgencia(u"0001"_s);
        cedente.SetConta(detalhe(u"conta").trimmed());
        cedente.ContaDigito = detalhe(u"conta.dv");
    }
    // The stored code is brought to twelve digits before comparing, so "123" matches
    // "000000000123". When LeCedenteRetorno is on, the code was just copied from the file;
    // otherwise this stops a return that belongs to another beneficiary before its kind is
    // changed.
    if (CampoN(cedente.CodigoCedente.trimmed(), 12) != codigoArquivo)
        throw qelt::Exception(
            QStringLiteral("O Código de cedente do arquivo %1 não é o mesmo do componente %2.")
                .arg(codigoArquivo, cedente.CodigoCedente));
    cedente.SetTipoInscricao(tipo);
}

void TVizeBancoC6::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    // Four-digit motives, only on a refusal; "0000" is none.
    const TVizeTipoOcorrencia tipo = ATitulo->OcorrenciaOriginal.Tipo;
    if (tipo == toRetornoBaixaRejeitada || tipo == toRetornoInstrucaoRejeitada ||
        tipo == toRetornoRegistroRecusado) {
        const QStringView motivos = Ler(ALinha, u"Retorno400", u"motivos");
        // Walks the field in steps of four and skips "0000" without stopping, so a motive after an
        // empty slot is still read: "000000120000" yields just "0012".
        for (qsizetype i = 0; i < motivos.size(); i += 4)
            if (const QString motivo = motivos.mid(i, 4).toString(); motivo != u"0000") {
                AdicionarMotivo(*ATitulo, motivo);
            }
    }
    LerEspecieCaracteristica400(ALinha, *ATitulo, u"OUT"_s);
}

} // namespace qelt::collection
