// Banco Fibra: digits and bar code, the CNAB 400 remittance (detail, guarantor, message and
// NF-e records), its return and the code tables.
#include "collection/banks/fibra/BancoFibra.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoFibra, cobBancoFibra);

namespace {

// An explicit number of days wins over the dates. Without one, a title due on the 10th with
// protest on the 15th gives 5. A protest date on or before the due date, or no valid date, gives
// 0, which the detail record treats as no protest.
qint64 DiasDeProtestoFibra(const TVizeTitulo& t) {
    if (t.DiasDeProtesto() > 0) return t.DiasDeProtesto();
    if (t.DataProtesto().isValid() && t.DataProtesto() > t.Vencimento())
        return t.Vencimento().daysTo(t.DataProtesto());
    return 0;
}

} // namespace

TVizeBancoFibra::TVizeBancoFibra(TVizeBanco* AOwner) : TVizeBancoPlataformaABC(AOwner, u"fibra") {
    fpOrientacoesBanco.append(u"TÍTULO CEDIDO AO BANCO FIBRA SA A SER PAGO APENAS POR ESTE BOLETO."_s);
}

// Gives the CNAB 240 remittance its own text and leaves the others to TVizeBancoClass. The
// qualified call goes straight to that class, past any version in the platform class between them.
QString TVizeBancoFibra::MensagemVarianteRecusada(TVarianteCNAB variante) const {
    return variante == vcRemessa240 ? u"Não implementado CNAB240"_s
                                    : TVizeBancoClass::MensagemVarianteRecusada(variante);
}

// Translates the remittance's one-character carteira to the three-digit code used in the digit's
// base and the printed number. Other values pass unchanged, so a title that already holds "110"
// works too.
QString TVizeBancoFibra::CodigoCarteiraBanco(TVizeTitulo* ATitulo) {
    const QString& carteira = ATitulo->Carteira();
    if (carteira == u"D") return u"110"_s;
    if (carteira == u"6") return u"121"_s;
    return carteira;
}

// The inverse of CodigoCarteiraBanco. The comparison is numeric, so "0110" also gives "D". A
// carteira that is not a number reads as -1 and is returned as it is, which keeps "D" as "D".
QString TVizeBancoFibra::CodigoCarteiraRemessa(TVizeTitulo* ATitulo) {
    const int carteira = StrToIntDef(ATitulo->Carteira(), -1);
    if (carteira == 110) return u"D"_s;
    if (carteira == 121) return u"6"_s;
    return ATitulo->Carteira();
}

// The digit's base is the bar code's carteira code at fixed widths.
QString TVizeBancoFibra::ComporBaseNossoNumero(TVizeTitulo* ATitulo) {
    // The letter has to be translated before the numeric field is formed. Agency 1, carteira "D"
    // and number 123 give "0001" + "110" + "0000000123", 17 digits.
    return CampoN(Cedente().Agencia(), 4) + CampoN(CodigoCarteiraBanco(ATitulo), 3) +
           CampoN(ATitulo->NossoNumero(), 10);
}

// Shows the same carteira code the digit was computed with: "D" and 123 print as "110/0000000123-"
// and the digit.
QString TVizeBancoFibra::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return CodigoCarteiraBanco(ATitulo) + u'/' + CampoN(ATitulo->NossoNumero(), 10) + u'-' +
           CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoFibra::MontarCampoCodigoCedente(TVizeTitulo*) {
    return CampoN(Cedente().Agencia(), 4) + u'/' + CampoN(Cedente().Conta(), 9);
}

// Works on whatever the title's EspecieDoc holds at the time, and both directions use it: the
// remittance on the user's value, the return on the value just read. Text not in the table is
// passed on unchanged.
QString TVizeBancoFibra::DefineEspecieDoc(TVizeTitulo* ATitulo) {
    const char* codigo =
        TextosDados::TextoDoCodigo(u"fibra", u"kEspeciesFibra", ATitulo->EspecieDoc.toUpper());
    return codigo ? QString::fromLatin1(codigo) : ATitulo->EspecieDoc;
}

// The bank's codes: 1 a fixed value, 2 a percentage, 0 no fine.
QString TVizeBancoFibra::DefineTipoMulta(TVizeTitulo* ATitulo) {
    // PercentualMulta holds the amount or the percentage, and MultaValorFixo says which. The
    // amount is tested first, so a title marked as fixed with nothing to charge is still "0".
    if (ATitulo->PercentualMulta <= 0) return u"0"_s;
    return ATitulo->MultaValorFixo ? u"1"_s : u"2"_s;
}

// Appends the title's detail and the records that depend on it, numbering them from the size of
// aRemessa. Whatever is appended must therefore go in before the next number is taken.
void TVizeBancoFibra::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeSacado& s = t.Sacado;
    // The type fixes the scale of the whole number written below: a fixed fine of 2.50 becomes
    // 250, and a fine of 2 percent becomes 20000.
    const QString tipoMulta = DefineTipoMulta(&t);
    // A fixed fine is a value (2 decimals), a percentage has 4 decimals.
    const qint64 multa = tipoMulta == u"1"   ? RoundHalfEven(t.PercentualMulta * 100)
                         : tipoMulta == u"2" ? RoundHalfEven(t.PercentualMulta * 10000)
                                             : 0;
    // Days from the due date to the start of the fine: due on the 10th with the fine from the 11th
    // gives 1. A start before the due date would be negative and is held at 0, as is a missing
    // date.
    const qint64 diasMulta = t.DataMulta.isValid() && t.Vencimento().isValid()
                                 ? qMax<qint64>(0, t.Vencimento().daysTo(t.DataMulta))
                                 : 0;
    const QString carteira = CodigoCarteiraRemessa(&t);
    const qint64 diasProtesto = DiasDeProtestoFibra(t);

    TRegistroCNAB registro(RegistroDaPasta(u"Detalhe400"), Fontes(ATitulo));
    // The carteira field is one position wide, hence left(1), with "0" standing in for an empty
    // one. The protest code and the protest days come from the same diasProtesto, so "09" goes
    // with a positive count and "10" with zero.
    registro.Campo(u"titulo.nosso_numero", t.NossoNumero())
        .Campo(u"titulo.nosso_numero.dv", CalcularDigitoVerificador(&t))
        .Campo(u"multa.codigo", tipoMulta)
        .Campo(u"multa.valor", multa)
        .Campo(u"multa.dias", diasMulta)
        .Campo(u"titulo.carteira", carteira.isEmpty() ? u"0"_s : carteira.left(1))
        .Campo(u"movimento", TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo))
        .Campo(u"titulo.especie", DefineEspecieDoc(&t))
        .Campo(u"protesto.codigo", diasProtesto > 0 ? u"09"_s : u"10"_s)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Data(u"desconto.data", Comum::Desde2000(t.DataDesconto))
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(&t))
        .Campo(u"sacado.endereco", Juntos(s.Logradouro, u" ", s.Numero, u" ", s.Complemento))
        .Campo(u"protesto.dias", diasProtesto)
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    aRemessa.append(MaiusculasAZ(registro.Texto()));

    // The bank's order: detail, guarantor, message, then the NF-e records.
    const QString avalista = PlataformaABC::BeneficiarioFinal400(t, u"0"_s + CodigoInscricaoAvalista(&t),
                                                                 qint64(aRemessa.size() + 1));
    // An empty string means there is no guarantor record. Nothing is appended then, and the
    // message takes the number the guarantor would have had.
    if (!avalista.isEmpty()) aRemessa.append(avalista);
    // Passes the count of records so far, not the next number, because MontaInstrucoesCNAB400 adds
    // the 1 itself. With header, detail and guarantor in the list the size is 3 and the message is
    // numbered 4.
    const QString mensagem = MontaInstrucoesCNAB400(&t, int(aRemessa.size()));
    if (!mensagem.isEmpty()) aRemessa.append(mensagem);
    if (t.ListaDadosNFe().Count() > 0) PlataformaABC::AcrescentarNFe400(t, aRemessa);
}

// nRegistro is the number of the record before this one; Daycoval's method of the same name
// expects the record's own number. An empty result tells the caller to append nothing.
QString TVizeBancoFibra::MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) {
    if (ATitulo->Mensagem.isEmpty()) return {};
    return PlataformaABC::Mensagem400(ATitulo->Mensagem, nRegistro + 1);
}

// Checks the file against the cedente, then keeps what the details need later. ARetorno must hold
// at least the header; the inscription type comes from the first detail, read through value(1) so
// that a one-line file does not index past the end.
void TVizeBancoFibra::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    const QString codigo = Ler(header, u"RetornoHeader400", u"cedente.codigo").trimmed().toString();
    // The codes are compared as text, so "0123" and "123" differ. A mismatch throws before
    // anything has been stored.
    if (!boleto.LeCedenteRetorno && cedente.CodigoCedente != codigo)
        throw qelt::Exception(
            QStringLiteral("Convênio: %1 do arquivo não correspondem aos dados do Cedente!").arg(codigo));
    // Kept in the object because LerDetalheRetorno400 writes it to the cedente, so the header has
    // to be read before the details.
    fNomeRetorno = Ler(header, u"RetornoHeader400", u"cedente.nome").trimmed().toString();
    boleto.DataArquivo = DataDDMMYY(Ler(header, u"RetornoHeader400", u"arquivo.data"));
    const int tipo = StrToIntDef(Ler(ARetorno.value(1), u"Retorno400", u"cedente.tipo_inscricao"), 0);
    // Both 1 and 11 stand for a person; any other value, or one that is not a number, is taken as
    // a company.
    cedente.SetTipoInscricao(tipo == 1 || tipo == 11 ? pFisica : pJuridica);
}

// Fills one title from its detail line. The occurrence type must already be set on the title,
// since it decides below whether the raw code and the motives are kept.
void TVizeBancoFibra::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    auto ler = [&](QStringView chave) { return Ler(ALinha, u"Retorno400", chave).toString(); };
    // Agency, account and carteira are taken over just when the return is allowed to define the
    // cedente. The cedente is written again for each detail, so the last one read stands.
    if (VIZeBoleto().LeCedenteRetorno) {
        TVizeCedente& cedente = Cedente();
        cedente.Nome = fNomeRetorno;
        cedente.SetAgencia(ler(u"cedente.agencia"));
        cedente.SetConta(ler(u"cedente.conta"));
        t.SetCarteira(ler(u"titulo.carteira_cedente"));
    } else {
        // Without the cedente's data the carteira is emptied, so the title does not carry one the
        // file was not asked for.
        t.SetCarteira(QString());
    }
    // Two steps, because DefineEspecieDoc reads its input from the title: the raw value has to be
    // there before it can be translated.
    t.EspecieDoc = ler(u"titulo.especie");
    t.EspecieDoc = DefineEspecieDoc(&t);
    // The type alone would lose which unlisted code the bank sent, so the raw text is kept beside
    // it.
    if (t.OcorrenciaOriginal.Tipo == toRetornoOutrasOcorrencias)
        t.OcorrenciaOriginal.CodigoDesconhecido = ler(u"ocorrencia");
    // Up to four error codes of a refused entry, write-off or instruction.
    const TVizeTipoOcorrencia tipo = t.OcorrenciaOriginal.Tipo;
    if (tipo == toRetornoRegistroRecusado || tipo == toRetornoBaixaRejeitada ||
        tipo == toRetornoInstrucaoRejeitada) {
        const QString motivos = ler(u"motivos");
        // Two characters per code; blank and "00" pairs are skipped without ending the loop. The
        // code is added as read, untrimmed.
        for (int i = 0; i < motivos.size(); i += 2) {
            const QString motivo = motivos.mid(i, 2);
            if (motivo.trimmed().isEmpty() || motivo == u"00") continue;
            AdicionarMotivo(t, motivo);
        }
    }
    // The earlier due date stands when the return's own carries none.
    const QString anterior = ler(u"titulo.vencimento_anterior");
    // Blanks and "000000" both read as 0 and count as no date. With no current date and "100326"
    // as the earlier one, the title gets the earlier one; if both are empty, this step leaves its
    // due date alone.
    if (StrToInt64Def(Ler(ALinha, u"Retorno400", u"titulo.vencimento"), 0) <= 0 &&
        StrToInt64Def(anterior, 0) != 0)
        t.SetVencimento(DataDDMMYY(anterior));
}

// Runs the common handling first, then keeps the raw code of an unlisted occurrence, as
// LerDetalheRetorno400 does for CNAB 400. The position comes from the CNAB 240 reading table, so
// ALinha must be a line of that layout.
void TVizeBancoFibra::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeBancoClass::DefineRejeicaoComplementoRetorno(ALinha, ATitulo);
    if (ATitulo->OcorrenciaOriginal.Tipo == toRetornoOutrasOcorrencias)
        ATitulo->OcorrenciaOriginal.CodigoDesconhecido =
            Copy(ALinha, fpLeitura240.ocorrencia.pos, fpLeitura240.ocorrencia.tamanho);
}

} // namespace qelt::collection
