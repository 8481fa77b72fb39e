// Banrisul CNAB 240: file and lot headers, segments P, Q and R, the trailer pass that
// numbers every segment of the lot, and the return through the common reader.
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"
#include "collection/banks/banrisul/BancoBanrisul.h"

#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesBase.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// The segments carry this until the trailer numbers them.
constexpr QStringView kSemSequenciaBanrisul = u"*****";

QString ComandoBanrisul240(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"banrisul", u"ComandoBanrisul240", tipo, u"01");
}

QString InscricaoBanrisul240(TVizePessoaCedente tipo) {
    return tipo == pFisica ? u"1"_s : tipo == pJuridica ? u"2"_s : u"9"_s;
}

QString DataBanrisul240(const QDate& data) {
    return DataCNAB(data, u"ddmmyyyy"_s);
}

} // namespace

QList<const TDescricaoRegistro*> TVizeBanrisul::Descricoes240() {
    return {&DescricoesDados::Registro(u"banrisul", u"HeaderArquivoBanrisul240"),
            &DescricoesDados::Registro(u"banrisul", u"HeaderLoteBanrisul240"),
            &DescricoesDados::Registro(u"banrisul", u"SegmentoPBanrisul"),
            &DescricoesDados::Registro(u"banrisul", u"SegmentoQBanrisul"),
            &DescricoesDados::Registro(u"banrisul", u"SegmentoRBanrisul"),
            &DescricoesDados::Registro(u"banrisul", u"TrailerLoteBanrisul240"),
            &DescricoesBase::TrailerArquivo240()};
}

QString TVizeBanrisul::GerarRegistroHeader240(int NumeroRemessa) {
    FiQtdSegmentoR = 0; // a remittance left half-built must not count in the next one
    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const bool novo = LayoutNovo();
    const QString inscricao = InscricaoBanrisul240(c.TipoInscricao());
    const QString documento = OnlyNumber(c.CNPJCPF());
    const QString convenio = OnlyNumber(c.Convenio);
    const QString agencia = OnlyNumber(c.Agencia());
    const QString conta = OnlyNumber(c.Conta());

    TRegistroCNAB arquivo(DescricoesDados::Registro(u"banrisul", u"HeaderArquivoBanrisul240"));
    arquivo << inscricao << documento << convenio << agencia << c.AgenciaDigito << conta << c.ContaDigito
            << c.Nome << fpNome.toUpper() << agora.toString(u"ddMMyyyyHHmmss"_s) << NumeroRemessa
            << fpLayoutVersaoArquivo;
    TRegistroCNAB lote(DescricoesDados::Registro(u"banrisul", u"HeaderLoteBanrisul240"));
    lote << (novo ? u"  "_s : u"00"_s) << fpLayoutVersaoLote << inscricao << documento << convenio << agencia
         << c.AgenciaDigito << conta << c.ContaDigito << (novo ? c.Nome : PadLeft(c.Nome.left(30), 30))
         << NumeroRemessa << DataBanrisul240(agora.date()) << (novo ? CampoB(8) : u"00000000"_s);
    return Linhas({arquivo.Texto(), lote.Texto()});
}

QString TVizeBanrisul::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QDate vencimento = t.Vencimento();
    const bool novo = LayoutNovo();

    QString protesto = u"000"_s;
    if (t.DataProtesto().isValid()) {
        const QString dias =
            PadLeft(QString::number(qAbs(vencimento.daysTo(t.DataProtesto()))), 2, u'0').left(2);
        if (dias != u"00") protesto = u"1"_s + dias;
    }
    if (novo && t.CodigoNegativacao == cnNaoProtestar) protesto = u"300"_s;

    // A blank code (the one this writer leaves) counts as none, so a title can be written again.
    if (!t.Instrucao2.trimmed().isEmpty()) {
        const QString baixa = t.Instrucao2.trimmed();
        if (baixa != u"0" && baixa != u"1" && baixa != u"2")
            throw qelt::Exception(u"Código de Baixa/Devolução informado incorretamente!"_s);
    } else {
        t.Instrucao2 = (t.DataBaixa.isValid() && t.DataBaixa > vencimento) ? u"1"_s : u" "_s;
    }

    QString codigoJuros = u"0"_s, dataJuros = u"00000000"_s;
    qint64 juros = 0;
    const qint64 valorJuros = RoundHalfEven(t.ValorMoraJuros * 100);
    if (!novo) {
        if (t.DataMoraJuros.isValid()) {
            codigoJuros = u"1"_s;
            dataJuros = DataBanrisul240(t.DataMoraJuros);
            juros = valorJuros;
        }
    } else {
        codigoJuros = u"3"_s;
        const int codigoMora = StrToIntDef(t.CodigoMora().trimmed(), 0);
        if (c.CaracTitulo != tcDescontada && t.ValorMoraJuros > 0 && (codigoMora == 1 || codigoMora == 2)) {
            if (codigoMora == 2 && t.ValorMoraJuros > 99.99)
                throw qelt::Exception(u"Percentual ValorMoraJuros não pode ser maior que 99,99% !"_s);
            codigoJuros = QString::number(codigoMora);
            dataJuros = DataBanrisul240(t.DataMoraJuros);
            juros = valorJuros;
        }
    }

    const bool desconto = t.ValorDesconto > 0;
    QString carteira = u"1"_s;
    switch (c.CaracTitulo) {
    case tcVinculada:
        carteira = u"2"_s;
        break;
    case tcCaucionada:
        carteira = u"3"_s;
        break;
    case tcDescontada:
        carteira = u"4"_s;
        break;
    default:
        break;
    }
    QString contrato = u"0"_s;
    if (novo)
        contrato = c.CaracTitulo == tcSimples      ? u"805076"_s
                   : c.CaracTitulo == tcDescontada ? u"603015"_s
                                                   : QString();
    const QString comando = ComandoBanrisul240(t.OcorrenciaOriginal.Tipo);

    TRegistroCNAB p(DescricoesDados::Registro(u"banrisul", u"SegmentoPBanrisul"));
    p << comando << OnlyNumber(c.Agencia()) << c.AgenciaDigito << OnlyNumber(c.Conta()) << c.ContaDigito
      << OnlyNumber(MontarCampoNossoNumero(ATitulo)) << carteira << (novo ? u"1"_s : u"0"_s)
      << (c.ResponEmissao == tbCliEmite ? u"2"_s : u"1"_s)
      << (novo ? (c.IdentDistribuicao == tbClienteDistribui ? u"2"_s : u"1"_s) : u"0"_s) << t.NumeroDocumento
      << DataBanrisul240(vencimento) << CampoValorCurto(t.ValorDocumento(), 15)
      << (t.Aceite == atSim ? u"A"_s : u"N"_s) << DataBanrisul240(t.DataProcessamento.date()) << codigoJuros
      << dataJuros << juros << (desconto ? (t.DataDesconto.isValid() ? u"1"_s : u"3"_s) : u"0"_s)
      << (desconto && t.DataDesconto.isValid() ? DataBanrisul240(t.DataDesconto) : u"00000000"_s)
      << (desconto ? CampoValor(t.ValorDesconto, 15) : QString()) << CampoValorCurto(t.ValorIOF, 15)
      << CampoValorCurto(t.ValorAbatimento, 15) << (t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero)
      << protesto << t.Instrucao2.trimmed()
      << (t.DataBaixa.isValid() ? CampoZ(qAbs(vencimento.daysTo(t.DataBaixa)), 3) : CampoB(3)) << contrato
      << (novo ? u"1"_s : u" "_s);

    // Payers that are neither a person nor a company get a blank kind.
    const QString tipoSacado = s.Pessoa == pFisica ? u"1"_s : s.Pessoa == pJuridica ? u"2"_s : u" "_s;
    TRegistroCNAB q(DescricoesDados::Registro(u"banrisul", u"SegmentoQBanrisul"));
    q << comando << tipoSacado << OnlyNumber(s.CNPJCPF) << s.NomeSacado
      << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento << s.Bairro << OnlyNumber(s.CEP) << s.Cidade
      << s.UF;

    QString texto = Linhas({p.Texto(), q.Texto()});
    if (t.PercentualMulta > 0) {
        const qint64 multa =
            t.MultaValorFixo ? qRound64(t.PercentualMulta * 100) : qRound64(t.PercentualMulta * 10) * 10;
        const QString final =
            novo ? CampoB(20) + QString(16, u'0') + u' ' + QString(12, u'0') + u"  0"_s + CampoB(9)
                 : QString(28, u'0') + CampoB(33);
        TRegistroCNAB r(DescricoesDados::Registro(u"banrisul", u"SegmentoRBanrisul"));
        r << comando << (t.MultaValorFixo ? u"1"_s : u"2"_s) << DataBanrisul240(t.DataMulta) << multa
          << final;
        texto += u"\r\n"_s + r.Texto();
        ++FiQtdSegmentoR;
    }
    return texto;
}

QString TVizeBanrisul::GerarRegistroTrailler240(QStringList& ARemessa) {
    qint64 totalCentavos = 0;
    int sequencia = 1;
    for (QString& item : ARemessa) {
        if (Copy(item, 14, 1) == u"P") totalCentavos += StrToInt64Def(CopyView(item, 86, 15), 0);
        // Only the sequence field of each record is numbered: a "*****" typed in a
        // name or a document number stays as it is.
        QStringList registros = item.split(u"\r\n"_s);
        for (QString& registro : registros)
            if (QStringView(registro).mid(8, 5) == kSemSequenciaBanrisul)
                registro.replace(8, 5, CampoZ(sequencia++, 5));
        item = registros.join(u"\r\n"_s);
    }
    const int itens = int(ARemessa.size());
    TRegistroCNAB lote(DescricoesDados::Registro(u"banrisul", u"TrailerLoteBanrisul240"));
    lote << qint64(2 * itens + FiQtdSegmentoR) << qint64(itens - 1) << totalCentavos
         << (fpLayoutVersaoLote >= 60 ? QString(69, u'0') : QString(77, u'0'));
    TRegistroCNAB arquivo(DescricoesBase::TrailerArquivo240());
    arquivo << fpNumero << qint64(2 * itens + FiQtdSegmentoR + 2);
    FiQtdSegmentoR = 0;
    return Linhas({lote.Texto(), arquivo.Texto()});
}

// --- return ---

void TVizeBanrisul::LerRetorno240(QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    const QString banco = fpNome.toUpper();
    if (StrToIntDef(CopyView(ARetorno.value(0), 1, 3), -1) != fpNumero)
        throw qelt::Exception(u"\""_s + boleto.NomeArqRetorno + u"\" não é um arquivo de retorno do(a) "_s +
                              banco);
    TLeitura240 leitura;
    leitura.caracTitulo = {};
    leitura.carteira = {58, 1};
    leitura.valorPago = {78, 15};
    leitura.valorRecebido = {93, 15};
    leitura.segmentosU = u"U"_s;
    try {
        LerRetorno240Com(ARetorno, leitura);
    } catch (const qelt::Exception&) {
        throw qelt::Exception(u"Não foi possível realizar a leitura do arquivo de retorno \""_s +
                              boleto.NomeArqRetorno + u"\" do(a) "_s + banco);
    }
}

void TVizeBanrisul::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString lote = ARetorno.value(1);
    const QString documento = OnlyNumber(Copy(lote, 20, 14));
    const QString agencia = Copy(lote, 54, 5).trimmed();
    const QString conta = Copy(lote, 60, 12).trimmed();
    boleto.DataCreditoLanc = DataDDMMYYYY(Copy(lote, 200, 8));
    ValidarDadosRetorno(agencia, conta, documento, false);
    c.Nome = Copy(header, 73, 30).trimmed();
    c.SetTipoInscricao(StrToIntDef(CopyView(header, 18, 1), 0) == 1 ? pFisica : pJuridica);
    c.SetCNPJCPF(documento);
    c.Convenio = Copy(lote, 34, 13).trimmed();
    c.SetAgencia(agencia);
    c.AgenciaDigito = Copy(lote, 59, 1).trimmed();
    c.SetConta(conta);
    c.ContaDigito = Copy(lote, 72, 1).trimmed();
}

QStringView TVizeBanrisul::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    return CopyView(ALinha, 38, fpTamanhoMaximoNossoNum).trimmed();
}

QStringView TVizeBanrisul::NumeroDocumentoRetorno240(const QString& ALinha) {
    return CopyView(ALinha, 59, 15).trimmed();
}

QStringView TVizeBanrisul::SeuNumeroRetorno240(const QString& ALinha) {
    const QStringView seuNumero = CopyView(ALinha, 106, 25);
    return seuNumero.trimmed().isEmpty() ? NumeroDocumentoRetorno240(ALinha) : seuNumero;
}

void TVizeBanrisul::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    if (Copy(ALinha, 16, 2) == u"AB") t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(999);
    const QString pessoa = Copy(ALinha, 133, 1);
    t.Sacado.Pessoa = pessoa == u"1" ? pFisica : pessoa == u"2" ? pJuridica : pOutras;
    t.Sacado.CNPJCPF = t.Sacado.Pessoa == pJuridica ? Copy(ALinha, 135, 14)
                       : t.Sacado.Pessoa == pFisica ? Copy(ALinha, 138, 11)
                                                    : Copy(ALinha, 134, 15);
    t.Sacado.NomeSacado = Copy(ALinha, 149, 40).trimmed();
    for (int i = 0; i < 5; ++i) {
        const QString codigo = Copy(ALinha, 214 + 2 * i, 2);
        if (codigo.isEmpty() || codigo == u"  ") continue;
        t.MotivoRejeicaoComando.append(codigo);
        t.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, codigo.trimmed()));
    }
}

} // namespace qelt::collection
