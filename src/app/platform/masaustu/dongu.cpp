// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's loop: the thread is ours, so it waits between the steps, on the frame
// clock or in the event queue.
#include "app/platform/dongu.h"

#include "app/ekranlar/akis.h"

int oturumu_calistir(std::unique_ptr<Oturum> oturum) {
    bekleyerek_calistir([&] { return oturum->adim(); }, oturum->adim_arasi(), oturum->saat(), oturum->girdi());
    return oturum->bitir();
}
