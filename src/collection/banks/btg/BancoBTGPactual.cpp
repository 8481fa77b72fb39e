// BTG Pactual: nosso número, free field, code tables and the CNAB 240 remittance (file and lot
// headers, segments P, Q, R and S; the trailers are the base's).
#include "collection/banks/btg/BancoBTGPactual.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Registers the class under the code cobBTGPactual, so that the bank can be created by its code
// through the factory.
QELT_REGISTRAR_BANCO(TVizeBancoBTGPactual, cobBTGPactual);

TVizeBancoBTGPactual::TVizeBancoBTGPactual(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"btg") {}

// Reads what the last calculation left in fpModulo, so a calculation must have run before it. A
// final remainder of 1 becomes the letter "P"; any other remainder gives the computed digit as
// text.
QString TVizeBancoBTGPactual::DigitoFinalModulo() {
    return fpModulo.ModuloFinal == 1 ? u"P"_s : QString::number(fpModulo.DigitoFinal);
}

// With a four-digit agency the parts add up to 4 + 2 + 11 + 7 + 1 = 25, the length of the
// barcode's free field. The agency goes in as it is stored, so that total rests on its length; the
// account gives its last seven characters.
QString TVizeBancoBTGPactual::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    return Cedente().Agencia() + CampoZ(InteiroEstrito(ATitulo->Carteira()), 2) +
           CampoN(ATitulo->NossoNumero(), 11) + CampoN(Cedente().Conta().right(7), 7) + u'0';
}

// The carteira takes three digits here, against two in the free field: carteira 1 prints as
// "001/", followed by the stored number, a hyphen and the check digit.
QString TVizeBancoBTGPactual::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return CampoZ(InteiroEstrito(ATitulo->Carteira()), 3) + u'/' + ATitulo->NossoNumero() + u'-' +
           CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoBTGPactual::MontarCampoCodigoCedente(TVizeTitulo*) {
    return Cedente().Agencia().right(4) + u'/' + Cedente().CodigoCedente;
}

// Prefers the payer's occurrence date and falls back to the general one when the payer's day is
// blank or "00". Just the first two characters are tested, so "00000000" and an all-blank field
// both lead to the fallback.
QStringView TVizeBancoBTGPactual::DataOcorrenciaRetorno240(const QString& ALinha) {
    const QStringView sacado = Ler(ALinha, u"RetornoU", u"sacado.ocorrencia.data");
    const QStringView dia = sacado.left(2).trimmed();
    return !dia.isEmpty() && dia != u"00" ? sacado : Ler(ALinha, u"RetornoU", u"ocorrencia.data");
}

// Zero and negative codes are answered here as no occurrence and don't reach the base's table.
TVizeTipoOcorrencia TVizeBancoBTGPactual::CodOcorrenciaToTipo(int CodOcorrencia) {
    return CodOcorrencia < 1 ? toTipoOcorrenciaNenhum : TVizeBancoClass::CodOcorrenciaToTipo(CodOcorrencia);
}

// Builds the title's segments as one text: P and Q for every title, R and S when there is
// something to put in them. It also advances the lot's record counter and the total, so a second
// call for the same title counts it twice.
QString TVizeBancoBTGPactual::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    fpVlrRegsCobranca += t.ValorDocumento();

    // An occurrence type without an entry in the table is sent as "01", the same command that lets
    // the write-off days be filled below.
    const QString comando =
        TextosDados::CodigoDoTipo(u"btg", u"ComandoBTG", t.OcorrenciaOriginal.Tipo, u"01");
    const char* especie = TextosDados::TextoDoCodigo(u"btg", u"Especies", t.EspecieDoc.toUpper());
    const QDate vencimento = t.Vencimento();
    // The discount's date, when it has one, comes from the title's source.
    QString codigoDesconto = t.ValorDesconto > 0 ? u"3"_s : u"0"_s;
    // No discount gives "0", a discount without a valid date stays at "3", and a dated one becomes
    // "2" for the percentage type or "1" for the others.
    if (t.ValorDesconto > 0 && t.DataDesconto.isValid())
        codigoDesconto = t.TipoDesconto == tdPercentualAteDataInformada ? u"2"_s : u"1"_s;
    QString codigoProtesto = u"3"_s, diasProtesto = u"00"_s;
    // A protest date on or before the due date counts as none and leaves "3" with "00". Due on the
    // 10th with protest on the 15th of the same month gives "1" and "05".
    if (t.DataProtesto().isValid() && t.DataProtesto() > vencimento) {
        codigoProtesto = u"1"_s;
        diasProtesto = CampoZ(vencimento.daysTo(t.DataProtesto()), 2);
    }
    QString diasBaixa = u"   "_s;
    if (comando == u"01") {
        // An invalid QDate sorts before every valid one, so qMax picks the date that is set when
        // the other is missing. Due on 1 June with a limit of 1 July gives "030"; otherwise the
        // three blanks stay.
        const QDate limite = qMax(t.DataBaixa, t.DataLimitePagto);
        if (limite.isValid() && limite > vencimento) diasBaixa = CampoZ(vencimento.daysTo(limite), 3);
    }
    QString endereco = s.Logradouro;
    if (!s.Numero.isEmpty()) endereco += u", "_s + s.Numero;
    // Brought to eight digits first, because segment Q splits it into five and three: "01310100"
    // becomes "01310" and "100".
    const QString cep = CampoN(OnlyNumber(s.CEP), 8);
    QString tipoAvalista = u"0"_s;
    // A guarantor document without a non-zero digit means no guarantor, so the kind stays "0"
    // whatever Pessoa holds.
    if (StrToInt64Def(OnlyNumber(a.CNPJCPF), 0) != 0)
        tipoAvalista = a.Pessoa == pFisica ? u"1"_s : a.Pessoa == pJuridica ? u"2"_s : u"9"_s;

    // Each segment numbered in the lot, with the title's command.
    const auto segmento = [&](QStringView chave) {
        // The counter moves when the segment is created, not when it is written. Segments must
        // therefore be created in file order, and just when they will be appended, or the lot's
        // numbering gets a gap. A first title with P, Q and R takes 1, 2 and 3, and the next title
        // starts at 4.
        TRegistroCNAB registro(RegistroDaPasta(chave), Fontes(ATitulo));
        registro.Campo(u"lote.sequencia", qint64(++fpQtdRegsLote)).Campo(u"movimento", comando);
        return registro;
    };
    TRegistroCNAB p = segmento(u"SegmentoPBTG");
    p.Campo(u"agencia", c.Agencia())
        .Campo(u"titulo.nosso_numero", t.NossoNumero())
        .Campo(u"titulo.carteira", CodigoCaracteristicaTitulo(ATitulo))
        .Campo(u"cadastramento", c.TipoCarteira == tctSimples ? u"2"_s : u"1"_s)
        .Campo(u"titulo.tipo_documento", c.TipoDocumento == tdoTipo2 ? u"2"_s : u"1"_s)
        .Campo(u"titulo.emissao_boleto", c.ResponEmissao == tbBancoEmite ? u"1"_s : u"2"_s)
        .Campo(u"titulo.distribuicao", c.IdentDistribuicao == tbBancoDistribui ? u"1"_s : u"2"_s)
        .Campo(u"titulo.especie", especie ? QString::fromUtf8(especie) : u"99"_s)
        .Campo(u"titulo.aceite", CodigoAceiteAN(ATitulo))
        .Campo(u"juros.codigo", t.CodigoMora().trimmed())
        .Campo(u"juros.data", DataMoraJurosFormatada(ATitulo, u"ddmmyyyy"_s))
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"desconto.codigo", codigoDesconto)
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"titulo.seu_numero", t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero)
        .Campo(u"protesto.codigo", codigoProtesto)
        .Campo(u"protesto.dias", diasProtesto)
        .Campo(u"baixa.codigo", t.DataBaixa.isValid() && t.DataBaixa > vencimento ? u"1"_s : u"2"_s)
        .Campo(u"baixa.dias", diasBaixa);
    QString texto = p.Texto();

    TRegistroCNAB q = segmento(u"SegmentoQBTG");
    q.Campo(u"sacado.tipo_inscricao", s.Pessoa == pFisica     ? u"1"_s
                                      : s.Pessoa == pJuridica ? u"2"_s
                                                              : u"9"_s)
        .Campo(u"sacado.endereco", endereco.trimmed())
        .Campo(u"sacado.cep", cep.left(5))
        .Campo(u"sacado.cep_sufixo", cep.right(3))
        .Campo(u"avalista.tipo_inscricao", tipoAvalista);
    texto += u"\r\n"_s + q.Texto();

    const QStringList& m = t.Mensagem;
    // Messages alone are enough to need this segment; the fine then goes out with code "0" and a
    // null date. QStringList::value gives an empty string past the end, so a single message needs
    // no test.
    if (t.PercentualMulta > 0 || !m.isEmpty()) {
        const bool multa = t.PercentualMulta > 0;
        TRegistroCNAB r = segmento(u"SegmentoRBTG");
        r.Campo(u"multa.codigo", !multa             ? u"0"_s
                                 : t.MultaValorFixo ? u"1"_s
                                                    : u"2"_s)
            .Data(u"multa.data", multa ? t.DataMulta : QDate())
            .Valor(u"multa.valor", t.PercentualMulta)
            .Campo(u"mensagem.1", m.value(0))
            .Campo(u"mensagem.2", m.value(1));
        texto += u"\r\n"_s + r.Texto();
    }
    // Indices 2 to 6 go to the keys mensagem.5 to mensagem.9; a message after the seventh isn't
    // written. More than two messages also meet the condition for R, so an S never comes without
    // one.
    if (m.size() > 2) {
        TRegistroCNAB s3 = segmento(u"SegmentoSBTG");
        for (int i = 2; i <= 6; ++i)
            s3.Campo(u"mensagem."_s + QString::number(i + 3), m.value(i));
        texto += u"\r\n"_s + s3.Texto();
    }
    return texto;
}

} // namespace qelt::collection
