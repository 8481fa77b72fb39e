#pragma once
#include "fiscal/core/webservices/DFeComponente.h"

namespace qelt::fiscal {

// The fiscal component of one model: its state of work, told to OnStatusChange on each
// change, and the mail sending that shows it. `kOcioso` and `kEmail` are the model's own
// values of its state.
template <typename TStatus, TStatus kOcioso, TStatus kEmail> class TComponenteDFe : public TVizeDFe {
public:
    using TVizeDFe::TVizeDFe;

    TStatus Status() const { return status_; }
    void SetStatus(TStatus novo) {
        if (novo == status_) return;
        status_ = novo;
        if (OnStatusChange) OnStatusChange(*this);
    }

    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem = nullptr,
                     const QStringList* sCC = nullptr, const QStringList* Anexos = nullptr,
                     const QByteArray* StreamDFe = nullptr, const QString& NomeArq = {},
                     const QStringList* sReplyTo = nullptr, const QStringList* sBCC = nullptr) override {
        SetStatus(kEmail);
        try {
            TVizeDFe::EnviarEmail(sPara, sAssunto, sMensagem, sCC, Anexos, StreamDFe, NomeArq, sReplyTo, sBCC);
        } catch (...) {
            SetStatus(kOcioso);
            throw;
        }
        SetStatus(kOcioso);
    }

private:
    TStatus status_ = kOcioso;
};

} // namespace qelt::fiscal
